#pragma once
// The plain roundings of the game rules beside the tolerant ones
// (Tolerant.hpp): each is one named helper, never open-coded.
#include <cmath>

#include "lang/Int.hpp"

namespace vavuzav::common::math {

// Round half up: f + ((x - f) >= 0.5) with f the floor of x (2.5 gives 3,
// -2.5 gives -2), left as a real.
inline double roundHalfUp(double x) noexcept {
  const double f = std::floor(x);
  return f + ((x - f) >= 0.5 ? 1.0 : 0.0);
}

// Cut toward zero without tolerance, stored as a 32-bit integer (lang::toInt:
// wrapping, NaN and the infinities giving 0).
inline lang::Int cutTowardZero(double x) noexcept { return lang::toInt(x); }

}  // namespace vavuzav::common::math
