/*
 * Answers a request for the recovery list in a single run: reads the info file through the
 * section, calls the handler once, then removes itself.
 */
#include "vavuzav/context/assetDownloader/AssetRecoveryPreparer.hpp"

#include <utility>

#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"

namespace vavuzav::context::assetDownloader {

AssetRecoveryPreparer::AssetRecoveryPreparer(CompleteHandler handler) : completeHandler_(std::move(handler)) {
  gear.addRunHandler([this] { run(); });
}

void AssetRecoveryPreparer::run() {
  std::vector<AssetRecoveryInfo> list;
  if (const auto info = assetDownloader->readInfoFile(); info.isSome()) {
    if (auto stored = AssetDownloader::recoveryListOf(info.get()); stored.isSome()) list = stored.get();
  }
  completeHandler_(list);
  // The handler may already have brought this gear to disposal, so it is removed only while still
  // before that phase.
  if (gear.checkPhaseBeforeDispose()) assetDownloader->remove(*this);
}

}  // namespace vavuzav::context::assetDownloader
