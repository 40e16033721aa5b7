#pragma once
// The broad phase over a dynamic tree of fattened boxes. Pairs found when a
// box is added or re-inserted wait in the pair cache; each pass lists every
// cached pair and hands over those that pass the filter and overlap
// strictly, in the order they were cached. A pair is found only when one of
// its boxes is inserted.
#include <cstddef>

#include "gacha_physics/collision/broadphase/BroadPhase.hpp"
#include "gacha_physics/collision/broadphase/dynamictree/DynamicTree.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {

class BroadPhaseDynamicTree final : public BroadPhase {
 public:
  static constexpr std::size_t kInitialPairCacheSize = 65536;

  explicit BroadPhaseDynamicTree(dynamics::ContactManager& contactManager);

  void addAABB(AABB& box) override;
  // Also forgets the cached pairs that name the box's shape, so that the
  // next pass never hands over a shape that has left (it may be destroyed).
  void removeAABB(AABB& box) override;
  void moveAABB(AABB& box) override;
  void detectNewPairs() override;

  // Caches (shape of the box found in the tree, shape of the queried box);
  // the cache doubles when full.
  void addPairCache(AABB& found, AABB& queried);

  DynamicTree tree;
  // Its slots and its count (numPairCaches).
  physics::common::dynamictree::PairCache<Pair> pairCache{kInitialPairCacheSize};
};

}  // namespace gacha_physics::collision::broadphase::dynamictree
