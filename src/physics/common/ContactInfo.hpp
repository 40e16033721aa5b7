#pragma once
// One contact as a detector of either engine writes it: where the two
// shapes touch, the unit normal from the contact's first shape toward its
// second, how deep they overlap (positive while they do) and the feature id
// the contact matches against its kept points (0 from every detector; -1
// once the info has refreshed a kept point).
#include <cstdint>

namespace physics::common {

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

}  // namespace physics::common
