#pragma once
// Address of the game's web site: both kinds share one address.
#include <string>
#include <string_view>

#include "vavuzav/config/kind/WebSiteServerKind.hpp"

namespace vavuzav::config::kind {

struct WebSiteServerKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.WebSiteServerKindTools";
  static std::string getPath(const WebSiteServerKind& kind);
};

}  // namespace vavuzav::config::kind
