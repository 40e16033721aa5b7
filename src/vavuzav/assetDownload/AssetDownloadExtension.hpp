#pragma once
// The factory of the game's own extension "vavuzav.assetDownload": the background download service for asset archives.
#include <memory>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace vavuzav::assetDownload {

struct AssetDownloadExtension {
  static constexpr std::string_view kTypeName = "vavuzav.assetDownload.AssetDownloadExtension";
  static constexpr std::string_view kExtensionId = "vavuzav.assetDownload";
  // A new context with an empty type; null when the device lacks the
  // extension.
  static std::shared_ptr<platform::extension::ExtensionContext> create();
};

}  // namespace vavuzav::assetDownload
