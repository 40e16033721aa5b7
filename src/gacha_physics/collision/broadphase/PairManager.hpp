#pragma once
// The pair list of the last pass and the pool of pairs (PairPool), with the
// tail of the broad phase's box list.
#include "gacha_physics/collision/broadphase/Pair.hpp"
#include "physics/common/PairPool.hpp"

namespace gacha_physics::collision::broadphase {

class AABB;

class PairManager : public physics::common::PairPool<Pair> {
 public:
  PairManager() = default;
  virtual ~PairManager() = default;

  AABB* lastAABB = nullptr;
};

}  // namespace gacha_physics::collision::broadphase
