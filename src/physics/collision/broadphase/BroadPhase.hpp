#pragma once
// The base of the three broad phases: the list of held boxes in the order
// they were added, the pair filter, and the pair lists inherited from
// PairManager. Each variant's detection hands the pairs it finds, in its own
// stated order, to the contact manager.
#include <cstdint>

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/broadphase/BroadPhaseType.hpp"
#include "physics/collision/broadphase/IContactManager.hpp"
#include "physics/collision/broadphase/PairManager.hpp"

namespace physics::collision::shape {
class Shape;
}

namespace physics::collision::broadphase {

class BroadPhase : public PairManager {
 public:
  explicit BroadPhase(IContactManager& contactManager);
  // Boxes still held are let go, so none keeps a pointer to a dead phase.
  ~BroadPhase() override;

  // Fails with "Internal Error" when the box is already held (here or in
  // another broad phase); the box's bounds may still be stale.
  virtual void addAABB(AABB& box);
  // Fails with "Internal Error" when the box is held by no broad phase.
  virtual void removeAABB(AABB& box);
  // Told by AABB::set that a held box changed.
  virtual void moveAABB(AABB& box);
  virtual void detectNewPairs();
  // The same detection, told that no body changed its kind since the last
  // one (as within one world step, where no outside code runs between the
  // two detections): a variant may trust what it checked of the kinds then.
  virtual void detectNewPairsKindsKept() { detectNewPairs(); }

  // The pair filter: different bodies, at least one dynamic, masks sharing a
  // bit, the self-collision rule and the last-hit flipper rule.
  bool doesCollide(const shape::Shape& s1, const shape::Shape& s2) const noexcept;

  IContactManager& contactManager;
  AABB* aabbs = nullptr;
  std::int32_t numAABBs = 0;
  BroadPhaseType type = BroadPhaseType::Unknown;

 protected:
  // Throws "Internal Error" unless the box may be added.
  static void checkAddable(const AABB& box);
  // Throws "Internal Error" unless the box is held by this broad phase.
  void checkHeld(const AABB& box) const;
  // Pairs still listed that name a shape whose box is leaving lose both
  // shapes, so no list keeps a pointer to a shape that may be destroyed.
  void forgetListedPairsOf(const shape::Shape* s) noexcept;
};

}  // namespace physics::collision::broadphase
