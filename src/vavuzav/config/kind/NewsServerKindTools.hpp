#pragma once
// Page address of the news server kinds: both kinds share one address.
#include <string>
#include <string_view>

#include "vavuzav/config/kind/NewsServerKind.hpp"

namespace vavuzav::config::kind {

struct NewsServerKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.NewsServerKindTools";
  static std::string getPath(const NewsServerKind& kind);
};

}  // namespace vavuzav::config::kind
