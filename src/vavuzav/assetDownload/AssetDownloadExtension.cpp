/*
 * Asks the extension host for a context by the fixed identifier and passes its answer on
 * unchecked.
 */
#include "vavuzav/assetDownload/AssetDownloadExtension.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::assetDownload {

std::shared_ptr<platform::extension::ExtensionContext> AssetDownloadExtension::create() {
  return platform::extension::ExtensionHost::create(kExtensionId, "");
}

}  // namespace vavuzav::assetDownload
