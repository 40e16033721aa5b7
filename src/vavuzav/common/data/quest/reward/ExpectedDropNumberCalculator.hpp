#pragma once
// The expected number of a drop, for the screens that show one:
// (a x b) x c / d, where a x b is a 32-bit integer product.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::reward {

struct ExpectedDropNumberCalculator {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.ExpectedDropNumberCalculator";

  static double calculate(lang::Int a, lang::Int b, double c, lang::Int d) {
    return static_cast<double>(lang::wrapMul(a, b)) * c / static_cast<double>(d);
  }
};

}  // namespace vavuzav::common::data::quest::reward
