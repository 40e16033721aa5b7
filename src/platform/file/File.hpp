#pragma once
// A reference to a file or directory of one file storage: what the runtime
// calls a file object (existence, size, modification date, name, native
// path, resolution of a relative path, deletion).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/FileSystem.hpp"

namespace platform::file {

class File {
 public:
  File() = default;
  File(std::shared_ptr<FileSystem> fileSystem, std::string nativePath);

  static File applicationDirectory(const std::shared_ptr<FileSystem>& fs);
  static File applicationStorageDirectory(const std::shared_ptr<FileSystem>& fs);
  static File cacheDirectory(const std::shared_ptr<FileSystem>& fs);

  const std::shared_ptr<FileSystem>& fileSystem() const noexcept { return fs_; }
  const std::string& nativePath() const noexcept { return path_; }
  // The last path component.
  std::string name() const;
  bool exists() const;
  bool isDirectory() const;
  std::int64_t size() const;
  // Milliseconds since the Unix epoch.
  double modificationDate() const;
  File resolvePath(std::string_view relative) const;
  File parent() const;
  void deleteFile() const;
  void deleteDirectory() const;
  void createDirectory() const;
  std::vector<File> getDirectoryListing() const;

 private:
  FileSystem& fs() const;
  std::shared_ptr<FileSystem> fs_;
  std::string path_;
};

}  // namespace platform::file
