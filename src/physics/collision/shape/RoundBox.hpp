#pragma once
// The boxes of the round kinds: their outer circle at the present position,
// and the union of it at the present and the next position over a step.
#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::shape::roundbox {

inline void setPlain(Shape& s, double outer) {
  s.aabb.set(s.x - outer, s.x + outer, s.y - outer, s.y + outer);
}

inline void setSwept(Shape& s, double outer, double nextBodyX, double nextBodyY, double nr00, double nr01,
                     double nr10, double nr11) {
  const double nx = (nextBodyX + s.xLocal * nr00) + s.yLocal * nr01;
  const double ny = (nextBodyY + s.xLocal * nr10) + s.yLocal * nr11;
  const double minX = s.x < nx ? s.x : nx;
  const double maxX = s.x > nx ? s.x : nx;
  const double minY = s.y < ny ? s.y : ny;
  const double maxY = s.y > ny ? s.y : ny;
  s.aabb.set(minX - outer, maxX + outer, minY - outer, maxY + outer);
}

}  // namespace physics::collision::shape::roundbox
