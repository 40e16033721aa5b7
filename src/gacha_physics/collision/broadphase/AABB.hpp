#pragma once
// A shape's axis-aligned box (least x, greatest x, least y, greatest y),
// owned by the shape for its whole life, with the four sweep edges it owns.
// Bounds change only through `set`, which also widens the edges by the
// margin and tells the broad phase holding the box.
#include <cstdint>
#include <memory>

#include "gacha_physics/collision/broadphase/dynamictree/DynamicTreeNode.hpp"
#include "gacha_physics/collision/broadphase/selectivesweep/AABBEdge.hpp"
#include "gacha_physics/collision/lib/GroupNode.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}

namespace gacha_physics::collision::broadphase {

class BroadPhase;

class AABB {
 public:
  static constexpr double kEdgeMargin = 0.01;

  explicit AABB(double x1 = 0, double x2 = 0, double y1 = 0, double y2 = 0);
  explicit AABB(shape::Shape* owner);
  // A box still held by a broad phase leaves it, so nothing there dangles.
  ~AABB();
  AABB(const AABB&) = delete;
  AABB& operator=(const AABB&) = delete;

  void set(double minX, double maxX, double minY, double maxY);

  double get_x1() const noexcept { return x1; }
  double get_x2() const noexcept { return x2; }
  double get_y1() const noexcept { return y1; }
  double get_y2() const noexcept { return y2; }
  // Made on the first call, the same one afterwards.
  lib::GroupNode& get_groupNode();

  // Strict on both axes, on the exact bounds: boxes that only touch do not
  // overlap.
  bool overlaps(const AABB& o) const noexcept { return x1 < o.x2 && x2 > o.x1 && y1 < o.y2 && y2 > o.y1; }

  double x1;
  double x2;
  double y1;
  double y2;
  shape::Shape* parent = nullptr;
  BroadPhase* parentBroadPhase = nullptr;
  AABB* prev = nullptr;
  AABB* next = nullptr;
  // The box's slot in the selective sweep's open list during a sweep.
  std::int32_t tmp = 0;
  selectivesweep::AABBEdge edgeX1;
  selectivesweep::AABBEdge edgeX2;
  selectivesweep::AABBEdge edgeY1;
  selectivesweep::AABBEdge edgeY2;
  // The box's leaf in the dynamic tree, for its whole life.
  dynamictree::DynamicTreeNode node{this};

 private:
  std::unique_ptr<lib::GroupNode> groupNode_;
};

}  // namespace gacha_physics::collision::broadphase
