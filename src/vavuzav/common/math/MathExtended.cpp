/*
 * Works on plain doubles and keeps no state. The three distances end in MathFixed::sqrt and so
 * land on the six-decimal grid, while the rounding, protrusion and angle results are left uncut.
 */
#include "vavuzav/common/math/MathExtended.hpp"

#include <cmath>

#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::math {

double MathExtended::roundNearest(double value, double step) noexcept {
  if (step == 0) return value;
  const double q = value / step;
  // Round half up without the q + 0.5 shortcut, which is wrong for the
  // double just below 0.5.
  double r = std::floor(q);
  // A half rises in the quotient, so a negative step turns it round: 5 by -2 gives -2.5, then -2,
  // then 4 and not 6.
  if (q - r >= 0.5) r = r + 1;
  return r * step;
}

double MathExtended::protrusion(double value, double limit) noexcept {
  if (value < 0) return value;
  if (value > limit) return value - limit;
  return 0;
}

double MathExtended::distance(double x1, double y1, double x2, double y2) noexcept {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return MathFixed::sqrt(dx * dx + dy * dy);
}

double MathExtended::distance3D(double x1, double y1, double z1, double x2, double y2, double z2) noexcept {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  const double dz = z1 - z2;
  return MathFixed::sqrt((dx * dx + dy * dy) + dz * dz);
}

double MathExtended::distance4D(double a1, double a2, double a3, double a4, double b1, double b2, double b3,
                                double b4) noexcept {
  const double d1 = a1 - b1;
  const double d2 = a2 - b2;
  const double d3 = a3 - b3;
  const double d4 = a4 - b4;
  return MathFixed::sqrt(((d1 * d1 + d2 * d2) + d3 * d3) + d4 * d4);
}

double MathExtended::normalizeAngle(double a) noexcept {
  // Counts whole turns: for a = 4 the quotient is about 1.137, n is 1 and the result about -2.283.
  // An angle a hair below pi counts as the next turn and lands just under -pi.
  const lang::Int n = tolerantFloor((a + MathCompat::P_PI) / (2 * MathCompat::P_PI));
  return a - (2 * MathCompat::P_PI) * static_cast<double>(n);
}

}  // namespace vavuzav::common::math
