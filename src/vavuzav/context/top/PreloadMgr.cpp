/*
 * Binds the process-wide preload manager to one tree's sections through weak pointers and swaps it
 * when the tree changes.
 */
#include "vavuzav/context/top/PreloadMgr.hpp"

#include <utility>

#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::context::top {

PreloadMgr::PreloadMgr(const std::shared_ptr<config::core::DevConfig>& config,
                       const std::shared_ptr<assetDownloader::AssetDownloader>& assetDownloader,
                       const std::shared_ptr<remote::Remote>& remote)
    : config_(config), assetDownloader_(assetDownloader), remote_(remote) {}

void PreloadMgr::dispose() {
  disposed_ = true;
  config_.reset();
  assetDownloader_.reset();
  remote_.reset();
}

void PreloadMgr::renew(std::shared_ptr<PreloadMgr> next) {
  auto& slot = config::core::DevConfig::preloadMgr;
  // Disposed explicitly because other holders may keep the old manager alive; a null `next` just
  // leaves the slot empty.
  if (slot) slot->dispose();
  slot = std::move(next);
}

}  // namespace vavuzav::context::top
