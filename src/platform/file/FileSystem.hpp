#pragma once
// The application's file storage, as the phone runtime offers it: three
// directories, file and directory operations, random-access handles and a
// queue on which asynchronous stream work completes between frames.
// Implementations: LocalFileSystem (the machine's own files) and
// MemoryFileSystem (tests, tools). Paths are native paths of the
// implementation, "/"-separated.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/file/FileIoError.hpp"

namespace platform::file {

enum class FileMode {
  Read,    // existing file, reading only
  Write,   // created or truncated, writing only
  Append,  // created if missing, every write at the end
  Update,  // created if missing, reading and writing from the start
};

// An open file. Reads and writes name their offset; the stream above keeps
// the position. Every failure is a FileIoError.
class FileHandle {
 public:
  virtual ~FileHandle() = default;
  virtual std::int64_t size() const = 0;
  // Reads up to n bytes at offset; returns how many were read (0 at the end).
  virtual std::size_t read(std::int64_t offset, std::uint8_t* out, std::size_t n) = 0;
  virtual void write(std::int64_t offset, const std::uint8_t* data, std::size_t n) = 0;
  // Makes what was written durable (on the device, not only in its cache),
  // so that a rename that publishes the file never publishes a part of it
  // after a power loss. Storage without a cache has nothing to do.
  virtual void sync() {}
  virtual void close() = 0;
};

class FileSystem {
 public:
  FileSystem(std::shared_ptr<EventQueue> events, std::string applicationDirectory, std::string storageDirectory,
             std::string cacheDirectory);
  virtual ~FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Where asynchronous stream work completes (pumped between frames).
  EventQueue& events() const noexcept { return *events_; }
  const std::shared_ptr<EventQueue>& eventQueue() const noexcept { return events_; }
  const std::string& applicationDirectory() const noexcept { return appDir_; }
  const std::string& applicationStorageDirectory() const noexcept { return storageDir_; }
  const std::string& cacheDirectory() const noexcept { return cacheDir_; }

  virtual bool exists(const std::string& path) const = 0;
  virtual bool isDirectory(const std::string& path) const = 0;
  // Whether the path itself is a symbolic link (not followed); a storage
  // without links has none.
  virtual bool isSymbolicLink(const std::string& path) const {
    (void)path;
    return false;
  }
  // Size in bytes of an existing file; FileIoError when it does not exist.
  virtual std::int64_t size(const std::string& path) const = 0;
  // Milliseconds since the Unix epoch; FileIoError when it does not exist.
  virtual double modificationTime(const std::string& path) const = 0;
  // Deletes a file; FileIoError when it does not exist.
  virtual void deleteFile(const std::string& path) = 0;
  // Moves a file over another in one step (the target, if any, is
  // replaced): a reader sees the old file or the new one, never a part.
  // FileIoError when the source does not exist.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // Deletes a directory with everything below it; nothing when missing.
  virtual void deleteDirectory(const std::string& path) = 0;
  // Deletes a directory with everything below it without blocking the
  // caller: exactly one of the two callbacks runs later, from the event
  // queue (never inside this call), `complete` when the directory is gone
  // (also when it was missing), `ioError` with the failure. This default
  // deletes when the queue is pumped; LocalFileSystem deletes on a thread
  // of its own.
  virtual void deleteDirectoryAsync(const std::string& path, std::function<void()> complete,
                                    std::function<void(const FileIoError&)> ioError);
  // Creates the directory and its missing parents.
  virtual void createDirectory(const std::string& path) = 0;
  // Names of the entries of a directory, sorted.
  virtual std::vector<std::string> list(const std::string& directory) const = 0;
  virtual std::int64_t freeSpace(const std::string& path) const = 0;
  virtual void setExcludedFromBackup(const std::string& path, bool excluded) = 0;
  virtual bool isExcludedFromBackup(const std::string& path) const = 0;
  // Opens a file; Write, Append and Update create missing parent
  // directories as the runtime does. FileIoError on failure.
  virtual std::unique_ptr<FileHandle> open(const std::string& path, FileMode mode) = 0;

 private:
  std::shared_ptr<EventQueue> events_;
  std::string appDir_;
  std::string storageDir_;
  std::string cacheDir_;
};

}  // namespace platform::file
