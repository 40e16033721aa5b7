#pragma once
// File storage over the machine's own file system: the application's three
// directories are given at construction (the client passes its data,
// storage and cache directories; the tools pass the working directory).
// Files are made readable by everyone the umask allows, or, for storage
// that holds what is the user's own (the client's data directory: device
// identifiers, the account), by their owner only.
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/FileSystem.hpp"

namespace platform::file {

class LocalFileSystem final : public FileSystem {
 public:
  explicit LocalFileSystem(std::shared_ptr<EventQueue> events = nullptr, std::string applicationDirectory = ".",
                           std::string storageDirectory = ".", std::string cacheDirectory = ".",
                           bool ownerOnly = false);

  bool exists(const std::string& path) const override;
  bool isDirectory(const std::string& path) const override;
  bool isSymbolicLink(const std::string& path) const override;
  std::int64_t size(const std::string& path) const override;
  double modificationTime(const std::string& path) const override;
  void deleteFile(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;
  void deleteDirectory(const std::string& path) override;
  // The deletion runs on a thread of its own; the queue looks at it on
  // every pump and delivers its end once it is done. The storage joins
  // what is still running when it is destroyed.
  void deleteDirectoryAsync(const std::string& path, std::function<void()> complete,
                            std::function<void(const FileIoError&)> ioError) override;
  void createDirectory(const std::string& path) override;
  std::vector<std::string> list(const std::string& directory) const override;
  std::int64_t freeSpace(const std::string& path) const override;
  // A desktop file system has no backup flag: it is remembered per run.
  void setExcludedFromBackup(const std::string& path, bool excluded) override;
  bool isExcludedFromBackup(const std::string& path) const override;
  std::unique_ptr<FileHandle> open(const std::string& path, FileMode mode) override;

 private:
  struct Deletion;
  bool ownerOnly_;
  std::set<std::string> excluded_;
  std::vector<std::pair<std::shared_ptr<Deletion>, std::jthread>> deletions_;
};

}  // namespace platform::file
