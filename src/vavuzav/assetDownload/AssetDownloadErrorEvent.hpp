#pragma once
// An error of the native downloader with a type of its own (a timeout),
// apart from its plain and input/output errors; the text is the status
// level.
#include <string>
#include <string_view>

namespace vavuzav::assetDownload {

struct AssetDownloadErrorEvent {
  static constexpr std::string_view kTypeName = "vavuzav.assetDownload.AssetDownloadErrorEvent";
  static constexpr std::string_view TIMEOUT_ERROR = "timeout";
  std::string type;
  std::string text;
};

}  // namespace vavuzav::assetDownload
