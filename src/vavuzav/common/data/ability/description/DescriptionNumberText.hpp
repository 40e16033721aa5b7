#pragma once
// The number texts of ability descriptions. Percentages, multipliers and
// seconds are written with two decimals and then lose their trailing zeros
// and a point left at the end (15.50 gives 15.5, 12.00 gives 12); counts
// are their decimal digits, and a real amount its shortest text that reads
// back as the same double (500 gives 500, without a point).
#include <string>

#include "lang/Int.hpp"

namespace vavuzav::common::data::ability::description {

struct DescriptionNumberText {
  // Two decimals, trimmed: the standard number text.
  static std::string standard(double x);
  // A ratio as a percentage number: 0.155 gives 15.5, 0.07 gives 7.
  static std::string percent(double ratio) { return standard(ratio * 100.0); }
  // Frames at 60 a second as seconds: 90 gives 1.5, 100 gives 1.67.
  static std::string seconds(lang::Int frames) { return standard(static_cast<double>(frames) / 60.0); }
  static std::string count(lang::Int n);
  // A real amount in its shortest round-trip text.
  static std::string amount(double x);
};

}  // namespace vavuzav::common::data::ability::description
