#pragma once
// An opened deep link: a scheme (one or more characters, none of them a
// colon), "://", the link's path (every character up to the first question
// mark: "profile", "reproduce-log", "social-room", "verify/") and an
// optional query read as URL variables. The grammar is matched by hand:
// outside text of any length is read in one pass, without a backtracking
// matcher.
#include <optional>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/invoke/InvokeUrl.hpp"

namespace vavuzav::common::data::invoke {

struct InvokeUrlTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.invoke.InvokeUrlTools";
  // The game's own scheme, which buildUrl writes; parse reads any scheme.
  static constexpr std::string_view SCHEME = "vantorel";

  struct SplitUrl {
    std::string name;                  // the path
    std::optional<std::string> query;  // what follows the "?", when one does
    bool operator==(const SplitUrl&) const = default;
  };

  // The path and query of a link that matches the grammar as a whole; none
  // otherwise (no scheme, no "://", a line break in the query).
  static std::optional<SplitUrl> split(std::string_view url);
  // The link a URL names; none for every malformed or unknown one. A
  // profile id outside the viewer id range is ClientError 5230.
  static lang::Option<InvokeUrl> parse(std::string_view url);
  // Whether the link may interrupt what the player is doing: all but the
  // OAuth callback, which belongs to the flow that opened it.
  static bool isInterruptible(const InvokeUrl& url);
  // A link of the game's scheme to `path` (which may carry its own query).
  static std::string buildUrl(std::string_view path);
  // The constructor name of a link: what the logs show of it.
  static std::string_view kindName(const InvokeUrl& url);
};

}  // namespace vavuzav::common::data::invoke
