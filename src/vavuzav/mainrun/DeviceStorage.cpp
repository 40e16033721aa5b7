/*
 * Places a run's files under a data directory and proves that directory writable before handing it
 * out. When no file system is given, the local one is built and the directory is made here first.
 * Either way a probe file is then written, renamed and deleted through the file system, and a
 * storage is returned only once that has succeeded.
 */
#include "vavuzav/mainrun/DeviceStorage.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/file/FileIoError.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/Path.hpp"

namespace vavuzav::mainrun {

std::string DeviceStorage::cacheDirectoryOf(const std::string& directory) {
  return platform::file::joinPath(directory, "cache");
}

std::string DeviceStorage::applicationDirectoryOf(const std::string& directory) {
  return platform::file::joinPath(directory, "application");
}

DeviceStorage DeviceStorage::onDisk(const std::string& directory, std::shared_ptr<platform::file::FileSystem> fs,
                                    std::shared_ptr<platform::EventQueue> events) {
  if (directory.empty()) throw DeviceStorageError("the data directory is not set (storage_directory)");
  if (fs == nullptr) {
    fs = std::make_shared<platform::file::LocalFileSystem>(std::move(events), applicationDirectoryOf(directory), directory,
                                                           cacheDirectoryOf(directory), true);
    // The directory itself is made for its owner alone (its parents as
    // usual); what lies below is reached through it only.
    try {
      // mkdir below makes a single level, so the parents must exist first. An empty parent, "." or
      // "/" needs no making.
      const std::string parent = platform::file::parentPath(directory);
      if (!parent.empty() && parent != "." && parent != "/") fs->createDirectory(parent);
    } catch (const platform::file::FileIoError& e) {
      throw DeviceStorageError("the data directory " + directory + " cannot be made: " + e.text());
    }
    // This runs before the createDirectory below so that a new directory gets mode 0700 from the
    // start. One that exists keeps its mode. EEXIST also comes back for a plain file, which the
    // isDirectory check then rejects.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
      throw DeviceStorageError("the data directory " + directory + " cannot be made: " + std::strerror(errno));
    }
  }
  const std::string probe = platform::file::joinPath(directory, kProbeFile);
  const std::string temporary = probe + ".tmp";
  try {
    fs->createDirectory(directory);
    if (!fs->isDirectory(directory)) throw platform::file::FileIoError(platform::file::FileIoError::kIo, "not a directory");
    // As a stored record is written: a temporary file, synced, renamed.
    static constexpr std::string_view kText = "vavuzav data directory\n";
    {
      auto handle = fs->open(temporary, platform::file::FileMode::Write);
      handle->write(0, reinterpret_cast<const std::uint8_t*>(kText.data()), kText.size());
      handle->sync();
      handle->close();
    }
    fs->rename(temporary, probe);
    fs->deleteFile(probe);
  } catch (const platform::file::FileIoError& e) {
    try {
      // A failure during this cleanup is swallowed, so the error thrown below still carries the
      // first reason.
      if (fs->exists(temporary)) fs->deleteFile(temporary);
    } catch (const platform::file::FileIoError&) {
    }
    throw DeviceStorageError("the data directory " + directory + " cannot be written: " + e.text());
  }
  DeviceStorage storage;
  storage.files = std::move(fs);
  storage.directory = directory;
  return storage;
}

}  // namespace vavuzav::mainrun
