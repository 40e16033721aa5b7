#pragma once
// The developer download loop: downloads one fixed archive of the
// development content server into memory again and again and drops the
// bytes. Stopping it lets a download in flight complete; a failure asks
// the section to stop it. Archives past kMaxArchiveBytes (512 MiB) are
// refused as an IoError naming the bound.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Bytes.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDebugLoop.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloader;

class AssetBackgroundDownloadWorker final : public AssetDebugLoop {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetBackgroundDownloadWorker";
  static constexpr std::string_view kArchivePath = "/develop/archive-ios-production_develop-full/vavuzav-1.0.4-1.zip";
  static constexpr std::size_t kMaxArchiveBytes = std::size_t{512} << 20;

  // `base`: the development content server's base address.
  AssetBackgroundDownloadWorker(remote::RemoteTransfer transfer, std::string base);

  void startDownload();
  void downloadSuccessHandler(const lang::Bytes& bytes);
  void downloadErrorHandler(const remote::RemoteErrorPtr& error);
  void dispose();
  bool isRunning() const noexcept { return isRunning_; }
  std::string toString() const override { return "[AssetBackgroundDownloadWorker]"; }

 private:
  jp::tenu::kabo::core::Absorb<jp::tenu::util::Note> note{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<AssetDownloader> assetDownloader{gear};
  remote::RemoteTransfer transfer_;
  std::string url_;
  bool isRunning_ = true;
};

}  // namespace vavuzav::context::assetDownloader
