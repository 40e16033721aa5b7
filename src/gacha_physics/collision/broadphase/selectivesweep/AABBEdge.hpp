#pragma once
// One end of a box's interval on one axis, for the selective sweep: the
// start edge (`end` false) at the smaller bound, the end edge at the greater
// one, each widened outwards by the box's margin once the box is set.
#include <cstdint>

namespace gacha_physics::collision::broadphase {
class AABB;
}

namespace gacha_physics::collision::broadphase::selectivesweep {

struct AABBEdge {
  explicit AABBEdge(AABB* box = nullptr, bool isEnd = false, double value = 0) : aabb(box), end(isEnd), val(value) {}
  AABBEdge(const AABBEdge&) = delete;
  AABBEdge& operator=(const AABBEdge&) = delete;

  AABB* aabb;
  bool end;
  double val;
  // Slot in its axis array.
  std::int32_t index = 0;
  AABBEdge* theOtherEdge = nullptr;
};

}  // namespace gacha_physics::collision::broadphase::selectivesweep
