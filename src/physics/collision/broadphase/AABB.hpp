#pragma once
// A shape's axis-aligned box: the key through which the broad phases and the
// collision library reach the shape. It carries its dynamic-tree leaf, its
// collision-group leaf and its four sweep edges, each made with the box and
// kept for its life.
#include <cstdint>

#include "physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"
#include "physics/collision/broadphase/selectivesweep/AABBEdge.hpp"
#include "physics/collision/lib/GroupNode.hpp"

namespace physics::collision::shape {
class Shape;
}

namespace physics::collision::broadphase {

class BroadPhase;

class AABB {
 public:
  // The margin by which the sweep edges widen the box on every side.
  static constexpr double kEdgeMargin = 0.01;

  explicit AABB(shape::Shape* owner = nullptr);
  // A box still held by a broad phase leaves it, so nothing there dangles.
  ~AABB();
  AABB(const AABB&) = delete;
  AABB& operator=(const AABB&) = delete;

  // Stores the bounds (minimum x, maximum x, minimum y, maximum y) unchanged,
  // widens the sweep edges by the margin, and reports the move to the holding
  // broad phase.
  void set(double minX, double maxX, double minY, double maxY);

  double get_x1() const noexcept { return x1; }
  double get_x2() const noexcept { return x2; }
  double get_y1() const noexcept { return y1; }
  double get_y2() const noexcept { return y2; }
  lib::GroupNode& groupNode() noexcept { return groupNode_; }
  const lib::GroupNode& groupNode() const noexcept { return groupNode_; }

  // Strict overlap on the actual bounds: boxes that only touch do not.
  bool overlapsStrictly(const AABB& o) const noexcept {
    return x1 < o.x2 && x2 > o.x1 && y1 < o.y2 && y2 > o.y1;
  }

  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  shape::Shape* parent;
  BroadPhase* parentBroadPhase = nullptr;
  AABB* prev = nullptr;
  AABB* next = nullptr;
  // Scratch slot: the selective sweep keeps its number for the box here.
  std::int32_t tmp = 0;
  dynamictree::DynamicTreeNode node;
  selectivesweep::AABBEdge edgeX1;
  selectivesweep::AABBEdge edgeX2;
  selectivesweep::AABBEdge edgeY1;
  selectivesweep::AABBEdge edgeY2;

 private:
  lib::GroupNode groupNode_;
};

}  // namespace physics::collision::broadphase
