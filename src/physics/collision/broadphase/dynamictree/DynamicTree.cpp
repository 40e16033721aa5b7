/*
 * Keeps one leaf per box, embedded in the box itself, and passes the matches of each newly
 * inserted box to the broad phase.
 */
#include "physics/collision/broadphase/dynamictree/DynamicTree.hpp"

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/common/BoxTree.hpp"

namespace physics::collision::broadphase::dynamictree {

DynamicTree::DynamicTree(BroadPhaseDynamicTree& bp) : broadPhase(bp) {}

// Fattening comes before the insertion, which places the leaf by its bounds, and the query comes
// last because inserting can change the root.
void DynamicTree::addAABB(AABB& box) {
  box.node.computeFattenAABB();
  insert(&box.node);
  query(root, box);
}

void DynamicTree::removeAABB(AABB& box) noexcept { remove(&box.node); }

void DynamicTree::moveAABB(AABB& box) {
  // Otherwise the tree stays as it is and no pairs are cached. The leaf must be out of the tree
  // before addAABB rewrites its bounds.
  if (common::dynamictree::leftLeaf(box.node, box)) {
    removeAABB(box);
    addAABB(box);
  }
}

void DynamicTree::insert(DynamicTreeNode* leaf) {
  common::boxtree::insertLeaf(root, leaf, [this] { return nodes_.take(); });
}

void DynamicTree::remove(DynamicTreeNode* leaf) noexcept { nodes_.give(common::boxtree::removeLeaf(root, leaf)); }

void DynamicTree::query(const DynamicTreeNode* node, AABB& box) {
  common::dynamictree::query(node, box, [this](AABB& found, AABB& queried) { broadPhase.addPairCache(found, queried); });
}

}  // namespace physics::collision::broadphase::dynamictree
