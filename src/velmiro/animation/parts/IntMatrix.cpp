#include "velmiro/animation/parts/IntMatrix.hpp"

#include <cmath>

namespace velmiro::animation::parts {

lang::Int IntMatrix::floatToInt(double value) noexcept {
  const double product = value * RESOLUTION;
  if (std::isnan(product)) return 0;
  if (product >= 2147483647.0) return 2147483647;
  if (product <= -2147483648.0) return -2147483647 - 1;
  // Inside the range the nudged product still lies in [-2^31, 2^31 - 1], and
  // the conversion cuts toward zero.
  if (product < 0) return static_cast<lang::Int>(product - 1e-10);
  return static_cast<lang::Int>(product + 1e-10);
}

}  // namespace velmiro::animation::parts
