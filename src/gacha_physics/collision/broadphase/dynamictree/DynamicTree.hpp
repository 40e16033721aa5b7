#pragma once
// A tree of fattened boxes: each held box's leaf is its bounds grown by a
// margin and one step of its body's motion. A box is inserted (by the
// perimeter cost, the path to the root rebalanced by height), and the tree
// queried for the boxes it touches, only when it is added or leaves its
// fattened box; the pairs found wait in the broad phase's pair cache.
#include "gacha_physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"
#include "physics/common/DynamicTreeParts.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {

class BroadPhaseDynamicTree;

class DynamicTree {
 public:
  explicit DynamicTree(BroadPhaseDynamicTree& broadPhase);
  DynamicTree(const DynamicTree&) = delete;
  DynamicTree& operator=(const DynamicTree&) = delete;

  // Fattens the box's leaf, inserts it and queries the tree with the box.
  void addAABB(AABB& box);
  void removeAABB(AABB& box) noexcept;
  // Re-inserts the box when its bounds left its leaf's box.
  void moveAABB(AABB& box);

  void insert(DynamicTreeNode* leaf);
  void remove(DynamicTreeNode* leaf) noexcept;
  // Depth first, child1 before child2: every other leaf whose box's exact
  // bounds touch the queried box is cached as (found, queried).
  void query(const DynamicTreeNode* node, AABB& box);

  DynamicTreeNode* root = nullptr;
  BroadPhaseDynamicTree& broadPhase;

 private:
  physics::common::dynamictree::InternalNodes<DynamicTreeNode> nodes_;
};

}  // namespace gacha_physics::collision::broadphase::dynamictree
