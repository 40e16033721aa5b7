/*
 * Opens the account sign-in extension by its id; GoogleIdAne's constructor checks the result for
 * null.
 */
#include "vavuzav/ane/GoogleIdExtension.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::ane {

std::shared_ptr<platform::extension::ExtensionContext> GoogleIdExtension::create() {
  return platform::extension::ExtensionHost::create(kExtensionId, "");
}

}  // namespace vavuzav::ane
