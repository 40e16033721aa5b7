#pragma once
// Tests every pair of held boxes: for each box from the second on, each
// earlier box in list order, the later box's shape first. Quadratic; it
// serves the small world of the flippers' hit prediction.
#include "physics/collision/broadphase/BroadPhase.hpp"

namespace physics::collision::broadphase {

class BroadPhaseBruteForce final : public BroadPhase {
 public:
  explicit BroadPhaseBruteForce(IContactManager& contactManager);
  void detectNewPairs() override;
};

}  // namespace physics::collision::broadphase
