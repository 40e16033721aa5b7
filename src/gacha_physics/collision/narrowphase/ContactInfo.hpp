#pragma once
// One contact found by a detector: the point, the unit normal from the
// contact's first shape toward its second, the depth along it (positive
// while overlapping) and the feature id (0 from every detector; -1 once the
// info has refreshed a kept contact point).
#include <cstdint>

namespace gacha_physics::collision::narrowphase {

struct ContactInfo {
  double x = 0;
  double y = 0;
  double nx = 0;
  double ny = 0;
  double overlap = 0;
  std::int32_t id = 0;
};

}  // namespace gacha_physics::collision::narrowphase
