/*
 * Fits the shared table interpolation to this engine, with its square root and arctangent going
 * through MathCompat.
 */
#include "gacha_physics/vavuzav/FlipperAdjuster.hpp"

#include "gacha_physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::vavuzav {

double AdjusterMath::sqrt(double v) noexcept { return ::vavuzav::common::math::MathCompat::sqrt(v); }
double AdjusterMath::atan2(double y, double x) noexcept { return ::vavuzav::common::math::MathCompat::atan2(y, x); }

FlipperAdjustment FlipperAdjuster::interpolateData(double dx, double dy, const Flipper& flipper) {
  const physics::common::AdjusterValues v = interpolate(dx, dy, flipper);
  // Filled by position, so the order must match the fields of FlipperAdjustment; all are doubles,
  // and a swap would still compile.
  return {v.targetAngle, v.angleAdjustmentCoefficient, v.velocityAdjustmentScale, v.velocityAdjustmentOffset};
}

}  // namespace gacha_physics::vavuzav
