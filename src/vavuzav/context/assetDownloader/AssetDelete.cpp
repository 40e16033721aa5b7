/*
 * Starts one asynchronous deletion per directory and counts the answers down in restCount_.
 * Missing directories go through the same countdown directly from begin. The answer that brings
 * the count to zero clears listening_ and sends Complete, and events that arrive later are
 * ignored.
 */
#include "vavuzav/context/assetDownloader/AssetDelete.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::assetDownloader {

// restCount_ reads the member, not the parameter, which has been moved from; targetDirs_ must
// therefore stay declared before it.
AssetDelete::AssetDelete(std::vector<platform::file::File> targetDirs, Entrance dispatcher)
    : targetDirs_(std::move(targetDirs)),
      restCount_(static_cast<lang::Int>(targetDirs_.size())),
      dispatcher_(std::move(dispatcher)) {}

std::shared_ptr<AssetDelete> AssetDelete::start(std::vector<platform::file::File> targetDirs, Entrance dispatcher) {
  std::shared_ptr<AssetDelete> d(new AssetDelete(std::move(targetDirs), std::move(dispatcher)));
  // Not done in the constructor, because shared_from_this needs an owning shared_ptr to exist
  // first.
  d->begin();
  return d;
}

void AssetDelete::begin() {
  // The list is copied: a directory that does not exist may finish the
  // deletion, and with it this object's listening, inside the loop.
  const std::vector<platform::file::File> dirs = targetDirs_;
  for (const platform::file::File& dir : dirs) {
    if (!dir.exists()) {
      deleteComplete();
      continue;
    }
    // Each event holds this object until it has run.
    auto self = shared_from_this();
    dir.fileSystem()->deleteDirectoryAsync(
        dir.nativePath(), [self] { self->deleteCompleteHandler(); },
        [self, dir](const platform::file::FileIoError& e) { self->ioErrorHandler(dir, e); });
  }
}

void AssetDelete::deleteCompleteHandler() {
  if (listening_) deleteComplete();
}

void AssetDelete::deleteComplete() {
  // With three directories of which one is missing, begin lowers the count from 3 to 2 and the two
  // completion events bring it to 0. A failed deletion does not lower it.
  --restCount_;
  if (restCount_ > 0) return;
  listening_ = false;
  dispatcher_->instant(AssetDeleteInput::Complete);
}

void AssetDelete::ioErrorHandler(const platform::file::File& directory, const platform::file::FileIoError& error) {
  if (!listening_) return;
  throw error::ClientError(kDeleteIoError, "Asset目录删除错误: errorID=" + lang::intToText(error.errorId()) +
                                               ", text=" + error.text() + ", path=" + directory.nativePath());
}

}  // namespace vavuzav::context::assetDownloader
