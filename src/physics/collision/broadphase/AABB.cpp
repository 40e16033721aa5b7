#include "physics/collision/broadphase/AABB.hpp"

#include "physics/collision/broadphase/BroadPhase.hpp"

namespace physics::collision::broadphase {

AABB::AABB(shape::Shape* owner)
    : parent(owner),
      node(this),
      edgeX1(this, false),
      edgeX2(this, true),
      edgeY1(this, false),
      edgeY2(this, true),
      groupNode_(this) {}

AABB::~AABB() {
  if (parentBroadPhase != nullptr) {
    parentBroadPhase->removeAABB(*this);
  }
}

void AABB::set(double minX, double maxX, double minY, double maxY) {
  x1 = minX;
  x2 = maxX;
  y1 = minY;
  y2 = maxY;
  edgeX1.val = minX - kEdgeMargin;
  edgeX2.val = maxX + kEdgeMargin;
  edgeY1.val = minY - kEdgeMargin;
  edgeY2.val = maxY + kEdgeMargin;
  if (parentBroadPhase != nullptr) {
    parentBroadPhase->moveAABB(*this);
  }
}

}  // namespace physics::collision::broadphase
