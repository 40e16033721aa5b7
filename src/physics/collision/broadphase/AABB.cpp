/*
 * Ties a shape's box to the broad phase holding it, which hears of new bounds and of the box's
 * destruction.
 */
#include "physics/collision/broadphase/AABB.hpp"

#include "physics/collision/broadphase/BroadPhase.hpp"
#include "physics/common/BoxBounds.hpp"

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
  // The bounds are stored before the report, because moveAABB receives only the box and must find
  // the new values in it.
  physics::common::storeBounds(*this, minX, maxX, minY, maxY);
  if (parentBroadPhase != nullptr) {
    parentBroadPhase->moveAABB(*this);
  }
}

}  // namespace physics::collision::broadphase
