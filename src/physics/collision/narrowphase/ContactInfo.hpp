#pragma once
// One piece of contact information as a detector writes it: where the two
// shapes touch, the unit normal from the contact's first shape toward its
// second, how deep they overlap and the feature id the contact matches
// against its existing points (-1 once the contact has merged it).
#include <cstdint>

namespace physics::collision::narrowphase {

struct ContactInfo {
  double x = 0;
  double y = 0;
  double nx = 0;
  double ny = 0;
  double overlap = 0;
  std::int32_t id = 0;

  void set(double px, double py, double normalX, double normalY, double depth) noexcept {
    x = px;
    y = py;
    nx = normalX;
    ny = normalY;
    overlap = depth;
    id = 0;
  }
};

}  // namespace physics::collision::narrowphase
