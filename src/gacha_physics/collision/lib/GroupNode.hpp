#pragma once
// A tree-node record made for one box on request (AABB::get_groupNode).
// No broad phase of this engine uses it.
#include <cstdint>

namespace gacha_physics::collision::broadphase {
class AABB;
}

namespace gacha_physics::collision::lib {

struct GroupNode {
  explicit GroupNode(broadphase::AABB* box) : aabb(box) {}
  GroupNode(const GroupNode&) = delete;
  GroupNode& operator=(const GroupNode&) = delete;

  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  GroupNode* parent = nullptr;
  GroupNode* child1 = nullptr;
  GroupNode* child2 = nullptr;
  std::int32_t height = 0;
  broadphase::AABB* aabb;
};

}  // namespace gacha_physics::collision::lib
