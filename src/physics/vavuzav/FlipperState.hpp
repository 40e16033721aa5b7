#pragma once
// What a hit prediction changes on a flipper and puts back: its body (a
// prediction works on a copy) and its two motion states.
#include <cstdint>

namespace physics::dynamics {
class Body;
}

namespace physics::vavuzav {

class Flipper;

class FlipperState {
 public:
  explicit FlipperState(Flipper& target0) : target(&target0) {}

  void save() noexcept;
  void restore() noexcept;

  Flipper* target;
  dynamics::Body* flipper = nullptr;
  std::int32_t rotationState = 0;
  std::int32_t nextRotationState = 0;
};

}  // namespace physics::vavuzav
