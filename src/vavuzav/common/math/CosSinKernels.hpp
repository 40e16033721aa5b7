#pragma once
// The bodies of the software cosine and sine and of the six-decimal cut, as
// inline functions: `MathCompat` and `MathFixed` are built from them, and a
// hot caller that needs the cosine and the sine of one angle (a body's
// rotation) gets both computations side by side in one function, where the
// processor overlaps the two chains of dependent operations. The formulas
// are those of `MathCompat.hpp`: every step one rounded double operation in
// a fixed order.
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

struct CosSin {
  double cos;
  double sin;
};

// MathFixed::cos and MathFixed::sin of one angle.
inline CosSin fixedCosSin(double angle) noexcept {
  return {fixedCut(compatCos(angle)), fixedCut(compatSin(angle))};
}

}  // namespace vavuzav::common::math::kernels
