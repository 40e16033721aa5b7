#include "platform/file/FileSystem.hpp"

#include <utility>

namespace platform::file {

FileSystem::FileSystem(std::shared_ptr<EventQueue> events, std::string applicationDirectory,
                       std::string storageDirectory, std::string cacheDirectory)
    : events_(events ? std::move(events) : std::make_shared<EventQueue>()),
      appDir_(std::move(applicationDirectory)),
      storageDir_(std::move(storageDirectory)),
      cacheDir_(std::move(cacheDirectory)) {}

}  // namespace platform::file
