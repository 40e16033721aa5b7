#pragma once
// The remainder of a non-negative angle by the double 2 pi, bit for bit the
// value std::fmod(a, 2 pi) gives (which is exact), without its long
// division for the common sizes.
//
// 2 pi is split into a high part of 26 significant bits and the exact rest
// (27 bits). Below 2^20 * 2 pi the quotient n has at most 21 bits, so
// n * high and n * rest are exact, a - n * high is a multiple of 2^-50
// below 8 (exact), and taking n * rest from it lands on the true remainder,
// which is representable, so that subtraction is exact too. A quotient off
// by one (a hair from a multiple) is put right by one exact step of 2 pi.
// Larger values, infinities and NaN go to std::fmod.
#include <cmath>
#include <cstdint>

#include "vavuzav/common/math/MathCompat.hpp"

namespace vavuzav::common::math {

inline double remainderOfTwoPi(double a) noexcept {
  constexpr double kTwoPi = MathCompat::P_2_PI;
  constexpr double kHigh = 0x1.921fb5p+2;
  constexpr double kRest = 0x1.110b46p-24;
  static_assert(kHigh + kRest == kTwoPi);
  constexpr double kLimit = 0x1p20 * kTwoPi;
  if (a < kTwoPi) return a;
  if (!(a < kLimit)) return std::fmod(a, kTwoPi);
  const double n = static_cast<double>(static_cast<std::int64_t>(a / kTwoPi));
  double r = (a - n * kHigh) - n * kRest;
  if (r < 0) {
    r = r + kTwoPi;
  } else if (r >= kTwoPi) {
    r = r - kTwoPi;
  }
  return r;
}

}  // namespace vavuzav::common::math
