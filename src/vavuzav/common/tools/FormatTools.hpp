#pragma once
// Numbers written for the player's eyes with a fixed count of decimals.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::tools {

struct FormatTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.FormatTools";

  // x with exactly `digits` decimals (no point for 0), rounded to the
  // nearest such text from x's exact value, halves away from zero. With
  // trim, a text holding a point loses its trailing zeros and then a point
  // left at the end: 1.50 gives 1.5, 2.00 gives 2. A zero never shows a
  // minus sign. NaN and the infinities read "NaN", "Infinity", "-Infinity".
  static std::string toFormatedString(double x, lang::Int digits, bool trim);
  // Two decimals, trimmed: strengths, seconds and percentages in texts.
  static std::string standardFloatFormat(double x) { return toFormatedString(x, 2, true); }
};

}  // namespace vavuzav::common::tools
