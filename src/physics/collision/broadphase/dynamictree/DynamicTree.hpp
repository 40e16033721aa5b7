#pragma once
// A tree of enlarged boxes: each held box's leaf is its bounds grown by a
// margin and one step of its body's motion. A box is inserted, and the tree
// queried for boxes it touches, only when it is added or leaves its enlarged
// box; the pairs found wait in the broad phase's pair cache.
#include "physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace physics::collision::broadphase {
class AABB;
}

namespace physics::collision::broadphase::dynamictree {

class BroadPhaseDynamicTree;

class DynamicTree {
 public:
  explicit DynamicTree(BroadPhaseDynamicTree& broadPhase);
  DynamicTree(const DynamicTree&) = delete;
  DynamicTree& operator=(const DynamicTree&) = delete;

  // Enlarges the box's leaf, inserts it and queries the tree with the box.
  void addAABB(AABB& box);
  void removeAABB(AABB& box) noexcept;
  // Re-inserts the box when its bounds left its leaf's box.
  void moveAABB(AABB& box);

  void insert(DynamicTreeNode* leaf);
  void remove(DynamicTreeNode* leaf) noexcept;
  // Depth first, child1 before child2: every other leaf whose box's actual
  // bounds touch the queried box is cached as (found, queried).
  void query(const DynamicTreeNode* node, AABB& box);

  DynamicTreeNode* root = nullptr;
  BroadPhaseDynamicTree& broadPhase;

 private:
  // Internal nodes are the tree's, kept for reuse when a removal drops them.
  common::dynamictree::InternalNodes<DynamicTreeNode> nodes_;
};

}  // namespace physics::collision::broadphase::dynamictree
