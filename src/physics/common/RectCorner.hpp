#pragma once
// A turned rectangle's support point, for both engines: the corner of the
// rectangle centred on (cx, cy) with half extents (hw, hh) and axes as the
// columns (b00, b10), (b01, b11) that lies farthest along (dx, dy). A
// projection of exactly 0 takes the negative half extent on that axis.
#include "physics/common/GJKVertex.hpp"

namespace physics::common {

inline GJKVertex& rectCorner(double cx, double cy, double hw, double hh, double b00, double b01, double b10,
                             double b11, double dx, double dy, GJKVertex& out) noexcept {
  const double s1 = dx * b00 + dy * b10 > 0 ? hw : -hw;
  const double s2 = dx * b01 + dy * b11 > 0 ? hh : -hh;
  out.x = cx + s1 * b00 + s2 * b01;
  out.y = cy + s1 * b10 + s2 * b11;
  return out;
}

}  // namespace physics::common
