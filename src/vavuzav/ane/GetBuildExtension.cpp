/*
 * Opens the build-information extension by its id, for GetBuild to keep as its shared context.
 */
#include "vavuzav/ane/GetBuildExtension.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::ane {

std::shared_ptr<platform::extension::ExtensionContext> GetBuildExtension::create() {
  return platform::extension::ExtensionHost::create(kExtensionId, "");
}

}  // namespace vavuzav::ane
