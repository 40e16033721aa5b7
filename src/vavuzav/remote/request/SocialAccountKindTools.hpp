#pragma once
// How a platform-account proof goes into a server request: its fields as
// texts under the request field names, and the account type code the
// server tells the proofs apart by.
#include <cstdint>

#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/request/SocialAccountKind.hpp"

namespace vavuzav::remote::request {

class SocialAccountKindTools {
 public:
  // 1 for Apple, 2 for Google.
  static std::int32_t getType(const SocialAccountKind& kind);
  // Sets the kind's fields on the request object (replacing members of the
  // same name) and touches nothing else. The request must be an object.
  static void fillRequest(const SocialAccountKind& kind, registry::ValueTree& request);
};

}  // namespace vavuzav::remote::request
