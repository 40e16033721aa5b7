#pragma once
// The base of the broad phases: the boxes held, in order of registration,
// the pair filter, and the pair list and pool. Each kind's pass hands the
// pairs it finds, in its own order, to the contact manager, which makes a
// contact of a pair unless its shapes already have one.
#include <cstdint>

#include "gacha_physics/collision/broadphase/AABB.hpp"
#include "gacha_physics/collision/broadphase/BroadPhaseType.hpp"
#include "gacha_physics/collision/broadphase/PairManager.hpp"

namespace gacha_physics::dynamics {
class ContactManager;
}

namespace gacha_physics::collision::broadphase {

class BroadPhase : public PairManager {
 public:
  explicit BroadPhase(dynamics::ContactManager& contactManager);
  // Boxes still held are let go, so none points at a dead broad phase.
  ~BroadPhase() override;

  // Fails with "Internal Error", changing nothing, for a box held already.
  virtual void addAABB(AABB& box);
  // Fails with "Internal Error", changing nothing, for a box this broad
  // phase does not hold.
  virtual void removeAABB(AABB& box);
  // Told by AABB::set that a held box moved.
  virtual void moveAABB(AABB& box);
  // The base fails with "Internal Error".
  virtual void detectNewPairs();

  // The six filter rules: different bodies, one of them dynamic, masks
  // sharing a bit, the self-collision rule, and a last-hit flipper's rule
  // from either side.
  bool doesCollide(const shape::Shape& shape1, const shape::Shape& shape2) const noexcept;

  dynamics::ContactManager& contactManager;
  BroadPhaseType type = BroadPhaseType::Unknown;
  AABB* aabbs = nullptr;
  std::int32_t numAABBs = 0;

 protected:
  // Takes a pair, gives it the shapes, hands it to the contact manager and
  // appends it to the list.
  void report(shape::Shape* shape1, shape::Shape* shape2);
};

}  // namespace gacha_physics::collision::broadphase
