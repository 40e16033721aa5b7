#include "physics/collision/broadphase/dynamictree/DynamicTree.hpp"

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/broadphase/dynamictree/BoxTree.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"

namespace physics::collision::broadphase::dynamictree {

DynamicTree::DynamicTree(BroadPhaseDynamicTree& bp) : broadPhase(bp) {}

void DynamicTree::addAABB(AABB& box) {
  box.node.computeFattenAABB();
  insert(&box.node);
  query(root, box);
}

void DynamicTree::removeAABB(AABB& box) noexcept { remove(&box.node); }

void DynamicTree::moveAABB(AABB& box) {
  const DynamicTreeNode& leaf = box.node;
  if (leaf.x1 > box.x1 || leaf.x2 < box.x2 || leaf.y1 > box.y1 || leaf.y2 < box.y2) {
    removeAABB(box);
    addAABB(box);
  }
}

DynamicTreeNode* DynamicTree::newInternalNode() {
  if (spare_ != nullptr) {
    DynamicTreeNode* n = spare_;
    spare_ = n->parent;
    n->parent = nullptr;
    n->x1 = n->x2 = n->y1 = n->y2 = 0;
    n->height = 0;
    return n;
  }
  return &storage_.emplace_back();
}

void DynamicTree::insert(DynamicTreeNode* leaf) {
  boxtree::insertLeaf(root, leaf, [this] { return newInternalNode(); });
}

void DynamicTree::remove(DynamicTreeNode* leaf) noexcept {
  DynamicTreeNode* dropped = boxtree::removeLeaf(root, leaf);
  if (dropped == nullptr) return;
  dropped->parent = spare_;  // the spare chain runs through `parent`
  spare_ = dropped;
}

void DynamicTree::query(const DynamicTreeNode* node, AABB& box) {
  if (node == nullptr) return;
  if (node->height == 0) {
    AABB* found = node->aabb;
    if (found != &box && found->x1 <= box.x2 && found->x2 >= box.x1 && found->y1 <= box.y2 &&
        found->y2 >= box.y1) {
      broadPhase.addPairCache(*found, box);
    }
    return;
  }
  if (node->x1 <= box.x2 && node->x2 >= box.x1 && node->y1 <= box.y2 && node->y2 >= box.y1) {
    query(node->child1, box);
    query(node->child2, box);
  }
}

}  // namespace physics::collision::broadphase::dynamictree
