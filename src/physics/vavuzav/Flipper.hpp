#pragma once
// A flipper of the field. What the collision side reads of it: the
// flipper's own body, against which the broad phase's last-hit rule tests.

namespace physics::dynamics {
class Body;
}

namespace physics::vavuzav {

class Flipper {
 public:
  // The flipper's own (kinematic) body.
  dynamics::Body* flipper = nullptr;
};

}  // namespace physics::vavuzav
