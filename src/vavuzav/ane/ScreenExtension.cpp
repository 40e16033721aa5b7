/*
 * Each call asks the extension host for another context and returns its answer as it comes.
 */
#include "vavuzav/ane/ScreenExtension.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::ane {

std::shared_ptr<platform::extension::ExtensionContext> ScreenExtension::create() {
  return platform::extension::ExtensionHost::create(kExtensionId, "");
}

}  // namespace vavuzav::ane
