/*
 * Asks the extension host for a context under kExtensionId with an empty type and returns its
 * answer.
 */
#include "vavuzav/ane/GenerateSignatureExtension.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::ane {

std::shared_ptr<platform::extension::ExtensionContext> GenerateSignatureExtension::create() {
  return platform::extension::ExtensionHost::create(kExtensionId, "");
}

}  // namespace vavuzav::ane
