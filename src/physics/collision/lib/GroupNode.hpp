#pragma once
// A node of a collision group's box tree. Every box carries one as its leaf
// (with the `disabled` flag the library's containers set); the group trees
// add internal nodes of the same type, recycled through their pools.
#include <cstdint>

namespace physics::collision::broadphase {
class AABB;
}

namespace physics::collision::lib {

struct GroupNode {
  explicit GroupNode(broadphase::AABB* box = nullptr) : aabb(box) {}
  GroupNode(const GroupNode&) = delete;
  GroupNode& operator=(const GroupNode&) = delete;

  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  GroupNode* parent = nullptr;
  GroupNode* child1 = nullptr;
  GroupNode* child2 = nullptr;
  // 0 for a leaf.
  std::int32_t height = 0;
  bool disabled = false;
  broadphase::AABB* aabb;
  GroupNode* poolNext = nullptr;
};

}  // namespace physics::collision::lib
