#pragma once
// An opened deep link: a scheme, "://", the link's name (up to a question
// mark: "profile", "reproduce-log", "social-room") and an optional query
// read as URL variables.
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace vavuzav::common::data::invoke {

struct InvokeUrlTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.invoke.InvokeUrlTools";
  static constexpr std::string_view URL_PATTERN = R"(^[^:]+://([^?]*)(\?(.*))?$)";

  struct InvokeUrl {
    std::string name;                  // group 1
    std::optional<std::string> query;  // group 3, when a "?" follows
    bool operator==(const InvokeUrl&) const = default;
  };

  // Built by the start-up routine.
  static const std::regex& urlReg() noexcept;
  static std::optional<InvokeUrl> split(std::string_view url);
  static void initStatic();
};

}  // namespace vavuzav::common::data::invoke
