#pragma once
// The limits both engines' detectors share.
#include <cstdint>

namespace physics::common {

struct DetectorLimits {
  // How far past its first touch a swept test lets a pair travel, so that
  // the next step's discrete test finds a real overlap.
  static constexpr double CCD_SLOP = 2;
  // Iterations of every bisection (time of impact, flipper turn).
  static constexpr std::int32_t CCD_MAX_ITERATIONS = 10;
  // Iterations of one distance query.
  static constexpr std::int32_t GJK_MAX_ITERATIONS = 20;
};

}  // namespace physics::common
