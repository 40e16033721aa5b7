#include "physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/broadphase/dynamictree/BoxTree.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::collision::broadphase::dynamictree {

void DynamicTreeNode::computeNodeAABB() noexcept { boxtree::computeUnion(*this); }

void DynamicTreeNode::computeFattenAABB() noexcept {
  const AABB& b = *aabb;
  x1 = b.x1 - 1;
  x2 = b.x2 + 1;
  y1 = b.y1 - 1;
  y2 = b.y2 + 1;
  // A shape without a body (never the case in a world) counts as at rest.
  const dynamics::Body* body = b.parent != nullptr ? b.parent->parent : nullptr;
  const double vx = body != nullptr ? body->linearVelocityX : 0;
  const double vy = body != nullptr ? body->linearVelocityY : 0;
  if (vx < 0) {
    x1 += vx;
  } else {
    x2 += vx;
  }
  if (vy < 0) {
    y1 += vy;
  } else {
    y2 += vy;
  }
}

}  // namespace physics::collision::broadphase::dynamictree
