#pragma once
// A node of the dynamic tree: a leaf standing for one box (made with the box
// and kept for its life) or an internal node owned by the tree.
#include <cstdint>

namespace gacha_physics::collision::broadphase {
class AABB;
}

namespace gacha_physics::collision::broadphase::dynamictree {

struct DynamicTreeNode {
  explicit DynamicTreeNode(AABB* box = nullptr) : aabb(box) {}
  DynamicTreeNode(const DynamicTreeNode&) = delete;
  DynamicTreeNode& operator=(const DynamicTreeNode&) = delete;

  // The union of the two children's boxes.
  void computeNodeAABB() noexcept;
  // A leaf's box: its box's bounds grown by 1 and by one step of the owning
  // body's linear velocity.
  void computeFattenAABB() noexcept;

  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  DynamicTreeNode* parent = nullptr;
  DynamicTreeNode* child1 = nullptr;
  DynamicTreeNode* child2 = nullptr;
  std::int32_t height = 0;
  AABB* aabb;
};

}  // namespace gacha_physics::collision::broadphase::dynamictree
