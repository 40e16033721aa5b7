#pragma once
// The bodies of the software cosine and sine and of the six-decimal cut, as
// inline functions: `MathCompat` and `MathFixed` are built from them, and a
// hot caller that needs the cosine and the sine of one angle (a body's
// rotation) gets both computations side by side in one function, where the
// processor overlaps the two chains of dependent operations. The formulas
// are those of `MathCompat.hpp`: every step one rounded double operation in
// a fixed order. The cut cosine and sine of one angle come, where they
// can, from one cheaper reduction whose values are close enough to tell
// the cut of the exact ones (`nearFixedCosSin`).
#include <bit>
#include <cstdint>

#include "lang/Int.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/math/TwoPiRemainder.hpp"

namespace vavuzav::common::math::kernels {

// The sine and cosine polynomials on [-pi/4, pi/4].
inline double sinOfReduced(double y) noexcept {
  const double z = y * y;
  const double v = z * y;
  const double r = MathCompat::S2 + z * (MathCompat::S3 + z * (MathCompat::S4 + z * (MathCompat::S5 + z * MathCompat::S6)));
  return y + v * (MathCompat::S1 + z * r);
}

inline double cosOfReduced(double y) noexcept {
  const double a = y < 0 ? -y : y;
  const double z = y * y;
  const double r =
      z * (MathCompat::C1 +
           z * (MathCompat::C2 + z * (MathCompat::C3 + z * (MathCompat::C4 + z * (MathCompat::C5 + z * MathCompat::C6)))));
  const double q = a > 0.78125 ? 0.28125 : y / 4;
  const double h = 0.5 * z - q;
  const double w = 1 - q;
  return w - (h - z * r);
}

// Reduces x >= 0 and evaluates the cosine of it from the two kernels.
inline double reducedCos(double x) noexcept {
  // The truncating remainder is exact, so it gives the same bits everywhere.
  const double t = remainderOfTwoPi(x + MathCompat::P_PI_4) / MathCompat::P_PI_2;
  const lang::Int n = tolerantTrunc(t);
  const double y = (t - static_cast<double>(n)) * MathCompat::P_PI_2 - MathCompat::P_PI_4;
  switch (n & 3) {
    case 0:
      return cosOfReduced(y);
    case 1:
      return -sinOfReduced(y);
    case 2:
      return -cosOfReduced(y);
    default:
      return sinOfReduced(y);
  }
}

inline double compatCos(double x) noexcept {
  if (x < 0) x = -x;
  return reducedCos(x);
}

// The cosine of |x - pi/2|; therefore not exactly odd.
inline double compatSin(double x) noexcept {
  x = x - MathCompat::P_PI_2;
  if (x < 0) x = -x;
  return reducedCos(x);
}

inline double fixedCut(double x) noexcept {
  if (-MathFixed::fixedValue <= x && x <= MathFixed::fixedValue) return 0.0;
  double t = x + MathFixed::fixedValue;
  t = t * MathFixed::kScale;
  t = tolerantFloorReal(t);
  return t / MathFixed::kScale;
}

// The cut's grid step for v (the cut is this over the scale where
// |v| > 1e-10, and 0 is also the step of the zero band): the floor of the
// biased and scaled value as an integer, for |v| < 2^30. The value is
// never -0 (its last operation adds a positive bias), so the floor needs
// no sign of zero.
inline std::int64_t cutStep(double v) noexcept {
  const double t = ((v + MathFixed::fixedValue) * MathFixed::kScale + kTolerance) + kTolerance;
  const auto i = static_cast<std::int64_t>(t);
  return static_cast<double>(i) > t ? i - 1 : i;
}

struct CosSin {
  double cos;
  double sin;
};

// The cut cosine and sine of |angle| < 4096 without the exact kernels
// where that can be done: both are taken from one reduction by pi/2 and
// the two polynomials, within 2e-15 of the true values, while the exact
// kernels stay within 1.1e-12 of them there (the roundings of their
// arguments' shifts by pi/4 and pi/2, and their reduction by the double
// 2 pi). The cut is non-decreasing, so where it gives one grid value over
// a window of 2^-34 (5.8e-11) on either side of a value, that is the cut
// of the exact kernel's value too. False where a window straddles a step
// of the grid (about one angle in ten thousand) or the angle is out of
// range; then only the exact kernels tell.
inline bool nearFixedCosSin(double angle, CosSin& out) noexcept {
  constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
  // pi/2 in a part of 33 significant bits and the rest: a quotient below
  // 2^12 times the first part is exact.
  constexpr double kPiOver2High = 0x1.921fb544p+0;
  constexpr double kPiOver2Rest = 0x1.0b4611a626331p-34;
  constexpr double kWindow = 0x1p-34;
  // Adding and taking away 1.5 * 2^52 rounds to an integer; the integer is
  // then the low bits of the sum.
  constexpr double kRound = 0x1.8p52;
  const double a = angle < 0 ? -angle : angle;
  if (!(a < 4096.0)) return false;
  const double shifted = a * kTwoOverPi + kRound;
  const auto quadrant = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(shifted));
  const double q = shifted - kRound;
  const double y = (a - q * kPiOver2High) - q * kPiOver2Rest;
  // The two polynomials of the exact kernels, in pairs of terms (a shorter
  // chain of dependent operations; these values need not be the kernels'
  // bits).
  const double z = y * y;
  const double z2 = z * z;
  const double z4 = z2 * z2;
  using C = MathCompat;
  const double sinTail = ((C::S1 + z * C::S2) + z2 * (C::S3 + z * C::S4)) + z4 * (C::S5 + z * C::S6);
  const double s = y + (y * z) * sinTail;
  const double cosTail = ((C::C1 + z * C::C2) + z2 * (C::C3 + z * C::C4)) + z4 * (C::C5 + z * C::C6);
  const double c = (1 - 0.5 * z) + z2 * cosTail;
  double cosA;
  double sinA;
  switch (quadrant & 3) {
    case 0:
      cosA = c;
      sinA = s;
      break;
    case 1:
      cosA = -s;
      sinA = c;
      break;
    case 2:
      cosA = -c;
      sinA = -s;
      break;
    default:
      cosA = s;
      sinA = -c;
      break;
  }
  if (angle < 0) sinA = -sinA;
  const std::int64_t cosStep = cutStep(cosA - kWindow);
  const std::int64_t sinStep = cutStep(sinA - kWindow);
  if (cosStep != cutStep(cosA + kWindow) || sinStep != cutStep(sinA + kWindow)) return false;
  out = {static_cast<double>(cosStep) / MathFixed::kScale, static_cast<double>(sinStep) / MathFixed::kScale};
  return true;
}

// MathFixed::cos and MathFixed::sin of one angle.
inline CosSin fixedCosSin(double angle) noexcept {
  CosSin near;
  if (nearFixedCosSin(angle, near)) return near;
  return {fixedCut(compatCos(angle)), fixedCut(compatSin(angle))};
}

}  // namespace vavuzav::common::math::kernels
