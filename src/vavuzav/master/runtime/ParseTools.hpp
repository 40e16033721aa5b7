#pragma once
// The number form of master-data text: an optional "-", digits, an optional
// fraction of "." and digits, an optional exponent (E or e, an optional
// sign, digits), matching the whole text. "+1", ".5", "1.", blanks, NaN and
// Infinity are not numbers.
#include <string_view>

#include "lang/Regex.hpp"

namespace vavuzav::master::runtime {

struct ParseTools {
  static constexpr std::string_view kTypeName = "vavuzav.master.runtime.ParseTools";
  static constexpr std::string_view FLOAT_PATTERN = R"(^[-]?\d+(\.\d+)?([Ee][+-]?\d+)?$)";

  // Built by the start-up routine.
  static const lang::Regex& floatEReg() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::master::runtime
