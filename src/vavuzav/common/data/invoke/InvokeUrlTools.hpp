#pragma once
// An opened deep link: a scheme, "://", the link's name (up to a question
// mark: "profile", "reproduce-log", "social-room") and an optional query
// read as URL variables.
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/invoke/InvokeUrl.hpp"

namespace vavuzav::common::data::invoke {

struct InvokeUrlTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.invoke.InvokeUrlTools";
  static constexpr std::string_view URL_PATTERN = R"(^[^:]+://([^?]*)(\?(.*))?$)";

  struct SplitUrl {
    std::string name;                  // group 1
    std::optional<std::string> query;  // group 3, when a "?" follows
    bool operator==(const SplitUrl&) const = default;
  };

  // Built by the start-up routine.
  static const std::regex& urlReg() noexcept;
  static std::optional<SplitUrl> split(std::string_view url);
  static lang::Option<InvokeUrl> parse(std::string_view url);
  // The constructor name of a link: what the logs show of it.
  static std::string_view kindName(const InvokeUrl& url);
  static void initStatic();
};

}  // namespace vavuzav::common::data::invoke
