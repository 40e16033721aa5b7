/*
 * Keeps boxes as leaves of a tree and offers the broad phase the pairs its query finds for a newly
 * added box. Nodes for insertion are taken from `nodes_`, and removal gives one back.
 */
#include "gacha_physics/collision/broadphase/dynamictree/DynamicTree.hpp"

#include "gacha_physics/collision/broadphase/AABB.hpp"
#include "gacha_physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/common/BoxTree.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {

namespace tree = physics::common::dynamictree;
namespace boxtree = physics::common::boxtree;

DynamicTree::DynamicTree(BroadPhaseDynamicTree& bp) : broadPhase(bp) {}

// The leaf gets its fattened bounds before it is linked in; the query then runs over a tree that
// already holds it.
void DynamicTree::addAABB(AABB& box) {
  box.node.computeFattenAABB();
  insert(&box.node);
  query(root, box);
}

void DynamicTree::removeAABB(AABB& box) noexcept { remove(&box.node); }

// While `leftLeaf` is false the leaf stays as it is and no query runs, so the move offers no
// pairs.
void DynamicTree::moveAABB(AABB& box) {
  if (tree::leftLeaf(box.node, box)) {
    removeAABB(box);
    addAABB(box);
  }
}

void DynamicTree::insert(DynamicTreeNode* leaf) {
  boxtree::insertLeaf(root, leaf, [this] { return nodes_.take(); });
}

void DynamicTree::remove(DynamicTreeNode* leaf) noexcept { nodes_.give(boxtree::removeLeaf(root, leaf)); }

void DynamicTree::query(const DynamicTreeNode* node, AABB& box) {
  tree::query(node, box, [this](AABB& found, AABB& queried) { broadPhase.addPairCache(found, queried); });
}

}  // namespace gacha_physics::collision::broadphase::dynamictree
