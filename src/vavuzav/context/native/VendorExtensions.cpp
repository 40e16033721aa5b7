/*
 * Opens a vendor extension by id and starts it before handing the context to the caller.
 */
#include "vavuzav/context/native/VendorExtensions.hpp"

#include "platform/extension/ExtensionHost.hpp"

namespace vavuzav::context::native {

std::shared_ptr<platform::extension::ExtensionContext> VendorExtensions::initialize(std::string_view id) {
  auto context = platform::extension::ExtensionHost::create(id, "");
  // A device without the extension yields null, which is passed on uncalled.
  if (context) context->call("initialize");
  return context;
}

}  // namespace vavuzav::context::native
