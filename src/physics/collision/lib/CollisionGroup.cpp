/*
 * Copies a box's bounds into its own leaf and leaves the tree work to the shared routines,
 * supplying and pooling the inner nodes.
 */
#include "physics/collision/lib/CollisionGroup.hpp"

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/common/BoxTree.hpp"

namespace physics::collision::lib {

namespace boxtree = common::boxtree;

GroupNode* CollisionGroup::takeNode() {
  if (pooledGroupNodeList != nullptr) {
    GroupNode* n = pooledGroupNodeList;
    pooledGroupNodeList = n->poolNext;
    n->poolNext = nullptr;
    return n;
  }
  // A deque growing at its end does not move its elements, so pointers to earlier nodes stay
  // valid.
  return &storage_.emplace_back();
}

void CollisionGroup::addAABB(broadphase::AABB& box) {
  GroupNode* leaf = &box.groupNode();
  leaf->x1 = box.x1;
  leaf->x2 = box.x2;
  leaf->y1 = box.y1;
  leaf->y2 = box.y2;
  boxtree::insertLeaf(root, leaf, [this] { return takeNode(); });
}

void CollisionGroup::removeAABB(broadphase::AABB& box) noexcept {
  GroupNode* q = boxtree::removeLeaf(root, &box.groupNode());
  // No inner node came free, as when the only leaf is removed.
  if (q == nullptr) return;
  q->poolNext = pooledGroupNodeList;
  pooledGroupNodeList = q;
}

// Removing first meets addAABB's precondition and pools a node that the insertion can take
// straight back.
void CollisionGroup::moveAABB(broadphase::AABB& box) {
  removeAABB(box);
  addAABB(box);
}

}  // namespace physics::collision::lib
