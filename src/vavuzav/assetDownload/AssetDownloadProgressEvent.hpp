#pragma once
// The native downloader's progress: the share of the download done.
#include <string_view>

namespace vavuzav::assetDownload {

struct AssetDownloadProgressEvent {
  static constexpr std::string_view kTypeName = "vavuzav.assetDownload.AssetDownloadProgressEvent";
  static constexpr std::string_view ASSET_DOWNLOAD_PROGRESS = "vavuzav.assetDownload.AssetDownloadEvent.PROGRESS";
  // 0 to 1.
  double progressRatio = 0;
};

}  // namespace vavuzav::assetDownload
