/*
 * Forwards file storage calls to an inner storage and makes opens for writing fail once a shared
 * count is used up.
 */
#include "update/support/FailingFileSystem.hpp"

#include <utility>

#include "platform/file/FileIoError.hpp"

namespace vztest::zip {

// The base is initialised before the members, so inner is still set when its directories are read,
// and it must not be null.
FailingFileSystem::FailingFileSystem(std::shared_ptr<platform::file::FileSystem> inner,
                                     std::shared_ptr<std::atomic<int>> writesLeft)
    : FileSystem(inner->eventQueue(), inner->applicationDirectory(), inner->applicationStorageDirectory(),
                 inner->cacheDirectory()),
      inner_(std::move(inner)),
      writesLeft_(std::move(writesLeft)) {}

std::unique_ptr<platform::file::FileHandle> FailingFileSystem::open(const std::string& path,
                                                                    platform::file::FileMode mode) {
  // Reads leave the count alone. With 2 left, two opens pass and the third finds 0 and throws.
  if (mode != platform::file::FileMode::Read && writesLeft_->fetch_sub(1) <= 0) {
    throw platform::file::FileIoError(platform::file::FileIoError::kIo, "disk full: " + path);
  }
  return inner_->open(path, mode);
}

}  // namespace vztest::zip
