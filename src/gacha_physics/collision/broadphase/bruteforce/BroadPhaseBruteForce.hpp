#pragma once
// The broad phase that tests every pair of held boxes once: for each box
// from the second on, against every box registered before it, the later
// box's shape first. The prediction world's broad phase.
#include "gacha_physics/collision/broadphase/BroadPhase.hpp"

namespace gacha_physics::collision::broadphase::bruteforce {

class BroadPhaseBruteForce final : public BroadPhase {
 public:
  explicit BroadPhaseBruteForce(dynamics::ContactManager& contactManager);

  void detectNewPairs() override;
};

}  // namespace gacha_physics::collision::broadphase::bruteforce
