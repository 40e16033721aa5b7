#pragma once
// The exact box tree of one collision group: one leaf per shape container of
// the group (the group node of its shape's box, carrying the box's bounds as
// they were at the leaf's last insertion). It shares the dynamic tree's cost
// rule, removal and balance step, but leaf boxes are not enlarged, a moved
// box is always re-inserted, nothing is queried on insertion, and internal
// nodes are recycled last in, first out through the group's pool.
#include <deque>

#include "physics/collision/lib/GroupNode.hpp"

namespace physics::collision::broadphase {
class AABB;
}

namespace physics::collision::lib {

class CollisionGroup {
 public:
  CollisionGroup() = default;
  CollisionGroup(const CollisionGroup&) = delete;
  CollisionGroup& operator=(const CollisionGroup&) = delete;

  // The caller guarantees the leaf is in no tree.
  void addAABB(broadphase::AABB& box);
  // The caller guarantees the leaf is in this tree.
  void removeAABB(broadphase::AABB& box) noexcept;
  // Always removes and re-inserts, with the box's current bounds.
  void moveAABB(broadphase::AABB& box);

  GroupNode* root = nullptr;
  GroupNode* pooledGroupNodeList = nullptr;

 private:
  GroupNode* takeNode();

  std::deque<GroupNode> storage_;
};

}  // namespace physics::collision::lib
