#pragma once
// The broad phase over a dynamic tree of enlarged boxes. Pairs found when a
// box is added or re-inserted wait in the pair cache; each detection lists
// every cached pair and reports those that pass the filter and still
// overlap strictly, in the order they were cached.
#include "physics/collision/broadphase/BroadPhase.hpp"
#include "physics/collision/broadphase/dynamictree/DynamicTree.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace physics::collision::broadphase::dynamictree {

class BroadPhaseDynamicTree final : public BroadPhase {
 public:
  static constexpr std::size_t kInitialPairCacheSize = 65536;

  explicit BroadPhaseDynamicTree(IContactManager& contactManager);

  void addAABB(AABB& box) override;
  // Also forgets the cached pairs that name the box's shape, so that the next
  // detection never reports a shape that has left (it may be destroyed).
  void removeAABB(AABB& box) override;
  void moveAABB(AABB& box) override;
  void detectNewPairs() override;

  // Caches (shape of the box found in the tree, shape of the queried box);
  // the cache doubles when full and has no upper limit.
  void addPairCache(AABB& found, AABB& queried);

  DynamicTree tree;
  // Its slots and its count (numPairCaches).
  common::dynamictree::PairCache<Pair> pairCache{kInitialPairCacheSize};
};

}  // namespace physics::collision::broadphase::dynamictree
