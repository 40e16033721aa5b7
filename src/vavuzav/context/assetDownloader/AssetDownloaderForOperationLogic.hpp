#pragma once
// The asset downloader as the developer operation panel sees it: all the
// loading flows and the logic see, the two debug loops and the files.
#include <string_view>

#include "platform/file/File.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLoading.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLogic.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloaderForOperationLogic : public virtual AssetDownloaderForLoading,
                                         public virtual AssetDownloaderForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloaderForOperationLogic";
  using AssetDownloaderForLoading::CheckHandler;
  using AssetDownloaderForLoading::RecoveryHandler;
  // Both interfaces carry these; either name reaches the one operation.
  using AssetDownloaderForLoading::isAssetComplete;
  using AssetDownloaderForLoading::isDownloaded;
  using AssetDownloaderForLoading::prepareAssetRecovery;
  using AssetDownloaderForLoading::startCheckAssetDownload;

  ~AssetDownloaderForOperationLogic() override = default;

  // At most one of the two loops runs: starting one stops the other;
  // starting a running one keeps it.
  virtual void startDebugBackgroundDownload() = 0;
  virtual void stopDebugBackgroundDownload() = 0;
  virtual void startDebugBackgroundUnzip() = 0;
  virtual void stopDebugBackgroundUnzip() = 0;
  virtual platform::file::File getInfoFile() const = 0;
  virtual platform::file::File getPartialDownloadedInfoFile() const = 0;
};

}  // namespace vavuzav::context::assetDownloader
