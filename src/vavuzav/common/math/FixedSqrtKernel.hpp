#pragma once
// MathFixed::sqrt as an inline function, for the hot callers of the physics
// engine (distances, support points, speeds).
//
// The six-decimal cut of the root is a non-decreasing function of the root,
// and the Newton loop of `MathCompat::sqrt` ends on one of the two doubles
// next to the true root. A window a few units in the last place wide on
// either side of the platform's root therefore holds the loop's result, and
// where the cut gives one grid value over the whole window that value is
// the result, without the loop: the window's two ends are cut and compared.
// The loop runs only where the window straddles a step of the grid (about
// one argument in a million) and outside 2^-900 .. 2^60. The margin of
// 2^-48 of the root, 16 units or more, keeps the result independent of the
// platform's root itself: it needs the root within a few units, where
// IEEE 754 asks it to be correctly rounded.
#include <cmath>
#include <cstdint>

#include "vavuzav/common/math/CosSinKernels.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::math::kernels {

inline double fixedSqrt(double x) noexcept {
  if (x > 0x1p-900 && x < 0x1p+60) {
    const double s = std::sqrt(x);
    const double margin = s * 0x1p-48;
    const double lo = s - margin;
    const double hi = s + margin;
    if (lo > MathFixed::fixedValue) {
      const std::int64_t step = cutStep(lo);
      if (step == cutStep(hi)) return static_cast<double>(step) / MathFixed::kScale;
    }
  }
  return fixedCut(MathCompat::sqrt(x));
}

}  // namespace vavuzav::common::math::kernels
