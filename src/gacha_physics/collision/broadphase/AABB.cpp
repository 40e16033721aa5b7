#include "gacha_physics/collision/broadphase/AABB.hpp"

#include "gacha_physics/collision/broadphase/BroadPhase.hpp"
#include "physics/common/BoxBounds.hpp"

namespace gacha_physics::collision::broadphase {

AABB::AABB(double minX, double maxX, double minY, double maxY)
    : x1(minX),
      x2(maxX),
      y1(minY),
      y2(maxY),
      edgeX1(this, false, minX),
      edgeX2(this, true, maxX),
      edgeY1(this, false, minY),
      edgeY2(this, true, maxY) {
  edgeX1.theOtherEdge = &edgeX2;
  edgeX2.theOtherEdge = &edgeX1;
  edgeY1.theOtherEdge = &edgeY2;
  edgeY2.theOtherEdge = &edgeY1;
}

AABB::AABB(shape::Shape* owner) : AABB() { parent = owner; }

AABB::~AABB() {
  if (parentBroadPhase != nullptr) parentBroadPhase->removeAABB(*this);
}

void AABB::set(double minX, double maxX, double minY, double maxY) {
  physics::common::storeBounds(*this, minX, maxX, minY, maxY);
  if (parentBroadPhase != nullptr) parentBroadPhase->moveAABB(*this);
}

lib::GroupNode& AABB::get_groupNode() {
  if (groupNode_ == nullptr) groupNode_ = std::make_unique<lib::GroupNode>(this);
  return *groupNode_;
}

}  // namespace gacha_physics::collision::broadphase
