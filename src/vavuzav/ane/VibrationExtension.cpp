/*
 * Hands the id and an empty type to the host; a null answer reaches the caller.
 */
#include "vavuzav/ane/VibrationExtension.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::ane {

std::shared_ptr<platform::extension::ExtensionContext> VibrationExtension::create() {
  return platform::extension::ExtensionHost::create(kExtensionId, "");
}

}  // namespace vavuzav::ane
