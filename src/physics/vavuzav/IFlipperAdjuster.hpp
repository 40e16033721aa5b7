#pragma once
// What a contact asks of a flipper's reflection tuning when the flipper has
// struck a ball: the four values interpolated at the ball's position
// relative to the flipper's body. The contact then scales the ball's solved
// velocity along the contact normal (scale times the normal component plus
// the offset) and pulls its direction toward the target angle by the
// coefficient.
namespace physics::vavuzav {

class Flipper;

struct FlipperAdjustment {
  // Radians; for a left flipper as it stands, negated for a right one.
  double targetAngle = 0;
  // 0 leaves the direction, 1 turns it fully to the target.
  double angleAdjustmentCoefficient = 0;
  double velocityAdjustmentScale = 1;
  double velocityAdjustmentOffset = 0;
};

class IFlipperAdjuster {
 public:
  virtual ~IFlipperAdjuster() = default;
  // (dx, dy): the ball's position minus the position of the flipper's body.
  virtual FlipperAdjustment interpolateData(double dx, double dy, const Flipper& flipper) = 0;
};

}  // namespace physics::vavuzav
