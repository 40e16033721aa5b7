#pragma once
// Whether an address the server sent (the store page of a required update,
// an update link) may be handed to the platform to open: only an https
// address or an app-store scheme (StoreUriProtocol), compared without case.
// Anything else (plain http, file:, javascript:, an intent, a custom scheme
// that would start another app) is refused, since the server's answer is
// outside input.
#include <string_view>

namespace vavuzav::context::remote {

struct ExternalUrlPolicy {
  static bool mayOpen(std::string_view url);
};

}  // namespace vavuzav::context::remote
