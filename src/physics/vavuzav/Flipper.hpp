#pragma once
// A flipper of the field. What the engine reads of it so far: the
// flipper's own body (the broad phase's last-hit rule, the contact's
// leaving-face test), its motion state of the step just taken (a strike
// registers, and every approach bounces, only while it is 1, rising), its
// hand, and its optional reflection tuning.
#include <cstdint>

namespace physics::dynamics {
class Body;
}

namespace physics::vavuzav {

class IFlipperAdjuster;

class Flipper {
 public:
  // The flipper's own (kinematic) body.
  dynamics::Body* flipper = nullptr;
  // 1 rising, -1 falling, 0 still.
  std::int32_t rotationState = 0;
  // A left flipper strikes with its shape's lower face, a right one with
  // its upper face.
  bool left = false;
  // Without one a strike is recorded but the ball's velocity is left as
  // solved.
  IFlipperAdjuster* adjuster = nullptr;
};

}  // namespace physics::vavuzav
