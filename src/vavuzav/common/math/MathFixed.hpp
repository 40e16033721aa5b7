#pragma once
// The battle's math: every result is cut to six decimals (fixedFloat), so
// that the last-bit differences that remain between devices in the few
// platform functions used here (tan, asin, acos, log, pow) vanish, and so
// that stored battle quantities stay on one grid.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::math {

class MathFixed final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.math.MathFixed";

  // The zeroing threshold and the bias of the cut.
  static constexpr double fixedValue = 1e-10;
  static constexpr double kScale = 1000000.0;

  // Within 1e-10 of zero (ends included) gives +0; otherwise the value is
  // cut toward -infinity on a grid of 1e-6, tolerantly.
  static double fixedFloat(double x) noexcept;
  // floor(((x + 1e-10) + 1e-10) + 1e-10): one tolerance more than the
  // program-wide tolerant floor.
  static lang::Int floor(double x) noexcept;
  static double ffloor(double x) noexcept;

  static double sin(double x) noexcept;
  static double cos(double x) noexcept;
  static double atan(double x) noexcept;
  static double atan2(double y, double x) noexcept;
  static double exp(double x) noexcept;
  static double sqrt(double x) noexcept;
  // These five use the platform's functions; only the cut makes them agree.
  static double tan(double x) noexcept;
  static double asin(double x) noexcept;
  static double acos(double x) noexcept;
  static double log(double x) noexcept;
  static double pow(double x, double y) noexcept;
};

}  // namespace vavuzav::common::math
