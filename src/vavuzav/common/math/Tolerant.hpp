#pragma once
// The tolerant floor and the tolerant truncation: the only floor and the
// only explicit real-to-integer cut the game rules use. Quotients that are
// integral in exact arithmetic often land a hair below the integer in
// doubles (0.29 * 100 is 28.999999999999996); the small bias makes such a
// value count as the integer, identically on every device.
#include <cmath>

#include "lang/Int.hpp"
#include "lang/IntSaturate.hpp"

namespace vavuzav::common::math {

// The bias added before cutting.
inline constexpr double kTolerance = 1e-10;

// floor((x + 1e-10) + 1e-10) as a real: two separate additions in this
// order (one addition of 2e-10 rounds differently for some x). The value is
// not wrapped, so it can be used inside larger real expressions.
inline double tolerantFloorReal(double x) noexcept { return std::floor((x + kTolerance) + kTolerance); }

// The tolerant floor stored as a 32-bit integer (wrapping, NaN and the
// infinities giving 0).
inline lang::Int tolerantFloor(double x) noexcept { return lang::toInt(tolerantFloorReal(x)); }

// The tolerant truncation: x + 1e-10 (x - 1e-10 below zero) cut toward zero
// and stored as a 32-bit integer.
inline lang::Int tolerantTrunc(double x) noexcept { return lang::toInt(x < 0 ? x - kTolerance : x + kTolerance); }

// The same truncation held to the 32-bit range instead of wrapped
// (lang::saturateReal: the infinities to the nearer end, NaN giving 0), for
// the values whose wrap would carry the wrong sign (a size, a largest
// count).
inline lang::Int tolerantTruncSaturated(double x) noexcept {
  return lang::saturateReal(x < 0 ? x - kTolerance : x + kTolerance);
}

}  // namespace vavuzav::common::math
