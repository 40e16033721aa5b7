#pragma once
// A flipper as the collision parts of the engine see it: its kinematic body,
// its side, whether it swings toward its raised position (`rotationState`
// 1), and its reflection tables, if any. The flipper's own driving and hit
// prediction build on this record.
#include <cstdint>

#include "gacha_physics/vavuzav/IFlipperAdjuster.hpp"

namespace gacha_physics::dynamics {
class Body;
}

namespace gacha_physics::vavuzav {

class Flipper {
 public:
  Flipper() = default;
  Flipper(const Flipper&) = delete;
  Flipper& operator=(const Flipper&) = delete;

  dynamics::Body* flipper = nullptr;
  bool left = true;
  std::int32_t rotationState = 0;
  IFlipperAdjuster* adjuster = nullptr;
};

}  // namespace gacha_physics::vavuzav
