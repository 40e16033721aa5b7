/*
 * Gives every storage an event queue, its own when none is passed, and offers a default
 * asynchronous deletion: a queued task that calls the virtual deleteDirectory, so the storage must
 * outlive that task.
 */
#include "platform/file/FileSystem.hpp"

#include <utility>

namespace platform::file {

FileSystem::FileSystem(std::shared_ptr<EventQueue> events, std::string applicationDirectory,
                       std::string storageDirectory, std::string cacheDirectory)
    : events_(events ? std::move(events) : std::make_shared<EventQueue>()),
      appDir_(std::move(applicationDirectory)),
      storageDir_(std::move(storageDirectory)),
      cacheDir_(std::move(cacheDirectory)) {}

void FileSystem::deleteDirectoryAsync(const std::string& path, std::function<void()> complete,
                                      std::function<void(const FileIoError&)> ioError) {
  events_->post([this, path, complete = std::move(complete), ioError = std::move(ioError)] {
    try {
      deleteDirectory(path);
    } catch (const FileIoError& e) {
      ioError(e);
      return;
    }
    // Outside the try, so a FileIoError thrown by complete does not also reach ioError.
    complete();
  });
}

}  // namespace platform::file
