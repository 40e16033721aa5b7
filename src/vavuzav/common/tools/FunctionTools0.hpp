#pragma once
// Adapters that call a function of no arguments and drop the arguments they
// are given. Bound as the first argument of a BindImpl2_1, a function of no
// arguments becomes a listener of one argument:
//   auto listener = BindImpl2_1(FunctionTools0::expanded1, start);  // listener(event) calls start()
#include <string_view>

namespace vavuzav::common::tools {

struct FunctionTools0 {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.FunctionTools0";

  static constexpr auto expanded1 = [](auto&& f, const auto&) -> decltype(auto) { return f(); };
  static constexpr auto expanded2 = [](auto&& f, const auto&, const auto&) -> decltype(auto) { return f(); };
};

}  // namespace vavuzav::common::tools
