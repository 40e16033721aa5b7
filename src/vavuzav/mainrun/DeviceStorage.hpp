#pragma once
// The device's storage of one run of the client: the file storage every
// top object of the run is given (TopPlatform::files), or none, in which
// case every start makes a fresh one in memory.
//
// On disk it is the user's data directory (the storage_directory setting:
// $XDG_DATA_HOME/vavuzav, else ~/.local/share/vavuzav, unless the setting
// or the client's --data-dir names another), made owner-only when missing
// (it holds the device id and the account): the stored records under the
// save-data key of the configured server, the downloaded assets under
// "asset", the cache under "cache". Opening it checks that a file can be
// written there (through a temporary file, as every stored file is), so
// that a directory that cannot be used ends the run with one line before
// anything starts.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/EventQueue.hpp"

#include "platform/file/FileSystem.hpp"

namespace vavuzav::mainrun {

class DeviceStorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DeviceStorage {
  static constexpr const char* kProbeFile = ".write-check";

  // Null: in memory, fresh at every start.
  std::shared_ptr<platform::file::FileSystem> files;
  // The data directory; empty in memory.
  std::string directory;

  bool onDisk() const noexcept { return files != nullptr; }

  static DeviceStorage inMemory() { return {}; }
  // Over `fs` (the machine's own files unless a test gives another), whose
  // directories lie under `directory`; the machine's files complete their
  // streams on `events` (the runtime's queue, which its frame driver pumps
  // at the end of every frame).
  // DeviceStorageError with the reason when the directory cannot be made
  // or written.
  static DeviceStorage onDisk(const std::string& directory,
                              std::shared_ptr<platform::file::FileSystem> fs = nullptr,
                              std::shared_ptr<platform::EventQueue> events = nullptr);
  // The directories the storage is made with, under the data directory.
  static std::string cacheDirectoryOf(const std::string& directory);
  static std::string applicationDirectoryOf(const std::string& directory);
};

}  // namespace vavuzav::mainrun
