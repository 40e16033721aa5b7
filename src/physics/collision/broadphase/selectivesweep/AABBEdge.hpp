#pragma once
// One of a box's four edges for the selective sweep: the begin (minimum) or
// end (maximum) of the box on one axis, widened by the box's margin.
#include <cstdint>

namespace physics::collision::broadphase {
class AABB;
}

namespace physics::collision::broadphase::selectivesweep {

struct AABBEdge {
  AABBEdge(AABB* box, bool isEnd) : aabb(box), end(isEnd) {}
  AABBEdge(const AABBEdge&) = delete;
  AABBEdge& operator=(const AABBEdge&) = delete;

  AABB* aabb;
  bool end;
  double val = 0;
  // Slot in its axis array.
  std::int32_t index = 0;
};

}  // namespace physics::collision::broadphase::selectivesweep
