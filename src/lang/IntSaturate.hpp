#pragma once
// An exact 64-bit result, or a real, held to the 32-bit range, for the
// answers where a wrapped value would carry the wrong sign (an order, a
// shortage, proceeds, a size).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "lang/Int.hpp"

namespace lang {

constexpr Int saturate(std::int64_t v) noexcept {
  return static_cast<Int>(std::clamp<std::int64_t>(v, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

// The real cut toward zero and held to the 32-bit range (toInt wraps
// instead); the infinities go to the nearer end, NaN gives 0 as it does in
// toInt.
inline Int saturateReal(double x) noexcept {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<Int>::max();
  if (x <= -2147483648.0) return std::numeric_limits<Int>::min();
  return static_cast<Int>(x);
}

}  // namespace lang
