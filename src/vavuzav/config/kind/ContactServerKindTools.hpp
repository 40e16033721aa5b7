#pragma once
// Page addresses of the contact and help server kinds.
#include <string>
#include <string_view>

#include "vavuzav/config/kind/ContactServerKind.hpp"

namespace vavuzav::config::kind {

struct ContactServerKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.ContactServerKindTools";
  static std::string getPath(const ContactServerKind& kind);
};

}  // namespace vavuzav::config::kind
