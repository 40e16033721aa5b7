#pragma once
// Social posting links: the text, the link and the hashtags of a post, each
// encoded as a URI component.
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/config/kind/TwitterPostingKind.hpp"

namespace vavuzav::config::kind {

struct TwitterPostingKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.config.kind.TwitterPostingKindTools";

  // RealTwitter: the social network's "/intent/tweet" address; Dummy: the
  // same query after "/#" on the loopback host, so nothing is posted.
  static std::string createUrl(const TwitterPostingKind& kind, std::string_view text, std::string_view url,
                               const std::vector<std::string>& hashtags);

  // Every byte except ASCII letters, digits and - _ . ! ~ * ' ( ) becomes
  // "%" and two upper-case hexadecimal digits.
  static std::string encodeURIComponent(std::string_view text);
};

}  // namespace vavuzav::config::kind
