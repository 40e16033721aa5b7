#pragma once
// What a contact asks of a flipper's reflection tables when the flipper has
// struck a ball: the four values interpolated at the ball's position
// relative to the flipper's body.
namespace gacha_physics::vavuzav {

class Flipper;

struct FlipperAdjustment {
  // Radians from straight up, for a left flipper; negated for a right one.
  double interpolatedTargetAngle = 0;
  // 0 keeps the direction, 1 turns it fully to the target.
  double interpolatedAngleAdjustmentCoefficient = 0;
  double interpolatedVelocityAdjustmentScale = 1;
  double interpolatedVelocityAdjustmentOffset = 0;
};

class IFlipperAdjuster {
 public:
  virtual ~IFlipperAdjuster() = default;
  // (dx, dy): the ball's position minus the position of the flipper's body.
  virtual FlipperAdjustment interpolateData(double dx, double dy, const Flipper& flipper) = 0;
};

}  // namespace gacha_physics::vavuzav
