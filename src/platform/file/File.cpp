/*
 * Pairs a shared file system with a path that is normalized on construction, and forwards each
 * storage operation to that file system. Resolving, taking the parent and listing produce new File
 * objects on the same file system, leaving this one unchanged.
 */
#include "platform/file/File.hpp"

#include <utility>

#include "platform/file/FileIoError.hpp"
#include "platform/file/Path.hpp"

namespace platform::file {

File::File(std::shared_ptr<FileSystem> fileSystem, std::string nativePath)
    : fs_(std::move(fileSystem)), path_(normalizePath(nativePath)) {}

// The pointer is dereferenced before a File exists, so fs() cannot catch a null here; the caller
// must pass a file system.
File File::applicationDirectory(const std::shared_ptr<FileSystem>& fs) { return File(fs, fs->applicationDirectory()); }
File File::applicationStorageDirectory(const std::shared_ptr<FileSystem>& fs) {
  return File(fs, fs->applicationStorageDirectory());
}
File File::cacheDirectory(const std::shared_ptr<FileSystem>& fs) { return File(fs, fs->cacheDirectory()); }

// A default-constructed File has no file system; storage calls on it throw here, while name,
// resolvePath and parent need only the path.
FileSystem& File::fs() const {
  if (!fs_) throw FileIoError(FileIoError::kIo, "file reference without a file system");
  return *fs_;
}

std::string File::name() const { return baseName(path_); }
bool File::exists() const { return fs().exists(path_); }
bool File::isDirectory() const { return fs().isDirectory(path_); }
std::int64_t File::size() const { return fs().size(path_); }
double File::modificationDate() const { return fs().modificationTime(path_); }
File File::resolvePath(std::string_view relative) const { return File(fs_, joinPath(path_, relative)); }
File File::parent() const { return File(fs_, parentPath(path_)); }
void File::deleteFile() const { fs().deleteFile(path_); }
void File::deleteDirectory() const { fs().deleteDirectory(path_); }
void File::createDirectory() const { fs().createDirectory(path_); }
std::vector<File> File::getDirectoryListing() const {
  std::vector<File> out;
  for (const auto& n : fs().list(path_)) out.push_back(resolvePath(n));
  return out;
}

}  // namespace platform::file
