#pragma once
// The asset preload manager of one section tree: made from the
// configuration, the asset downloader and the server client after the top
// object has booked its sections, and kept process-wide in the
// configuration's class-level slot until the next tree replaces it.
//
// The slot outlives the tree, so the manager holds the tree's sections
// weakly: a restart's disposed tree is not kept alive by it. It preloads
// nothing on its own (the downloader's thread-load mode, which would ask
// it for its download list, is off); it knows what it was made over and
// whether it has been disposed.
#include <memory>
#include <string_view>

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context::assetDownloader {
class AssetDownloader;
}

namespace vavuzav::context::remote {
class Remote;
}

namespace vavuzav::context::top {

class PreloadMgr {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.top.PreloadMgr";
  // The downloader's thread-load mode: off, so the downloader never asks.
  static constexpr bool USE_THREAD_LOAD = false;

  PreloadMgr(const std::shared_ptr<config::core::DevConfig>& config,
             const std::shared_ptr<assetDownloader::AssetDownloader>& assetDownloader,
             const std::shared_ptr<remote::Remote>& remote);

  // Forgets what it was made over; a second call does nothing.
  void dispose();
  bool disposed() const noexcept { return disposed_; }

  // Null once disposed or once the section has gone with its tree.
  std::shared_ptr<config::core::DevConfig> config() const { return config_.lock(); }
  std::shared_ptr<assetDownloader::AssetDownloader> assetDownloader() const { return assetDownloader_.lock(); }
  std::shared_ptr<remote::Remote> remote() const { return remote_.lock(); }

  // The class-level slot's turn at a new tree: the manager kept there is
  // disposed and the new one takes its place.
  static void renew(std::shared_ptr<PreloadMgr> next);

 private:
  std::weak_ptr<config::core::DevConfig> config_;
  std::weak_ptr<assetDownloader::AssetDownloader> assetDownloader_;
  std::weak_ptr<remote::Remote> remote_;
  bool disposed_ = false;
};

}  // namespace vavuzav::context::top
