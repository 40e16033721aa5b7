#pragma once
// The pair list of the last detection and the pool of pairs (PairPool),
// shared by the broad phases and the collision library, with the tail of
// the broad phase's box list.
#include "physics/collision/broadphase/Pair.hpp"
#include "physics/common/PairPool.hpp"

namespace physics::collision::broadphase {

class AABB;

class PairManager : public common::PairPool<Pair> {
 public:
  PairManager() = default;
  virtual ~PairManager() = default;

  // Tail of the box list (used by BroadPhase).
  AABB* lastAABB = nullptr;
};

}  // namespace physics::collision::broadphase
