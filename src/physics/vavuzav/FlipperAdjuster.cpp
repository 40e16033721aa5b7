/*
 * Binds the shared tuning tables to MathFixed's square root and arctangent, and repacks their
 * interpolated values for the contact.
 */
#include "physics/vavuzav/FlipperAdjuster.hpp"

#include "physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::vavuzav {

double AdjusterMath::sqrt(double v) noexcept { return ::vavuzav::common::math::MathFixed::sqrt(v); }
double AdjusterMath::atan2(double y, double x) noexcept { return ::vavuzav::common::math::MathFixed::atan2(y, x); }

FlipperAdjustment FlipperAdjuster::interpolateData(double dx, double dy, const Flipper& flipper) {
  const common::AdjusterValues v = interpolate(dx, dy, flipper);
  // Filled by position, so the order must match FlipperAdjustment's fields.
  return {v.targetAngle, v.angleAdjustmentCoefficient, v.velocityAdjustmentScale, v.velocityAdjustmentOffset};
}

}  // namespace physics::vavuzav
