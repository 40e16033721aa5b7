/*
 * Places a segment by carrying its two local ends through the body's position and rotation, then
 * boxes them. The world ends are rebuilt from the local ones at each sync, so rounding errors do
 * not build up over many steps.
 */
#include "gacha_physics/collision/shape/ShapeLine.hpp"

#include <algorithm>

#include "lang/TextError.hpp"

namespace gacha_physics::collision::shape {

ShapeLine::ShapeLine(double ax, double ay, double bx, double by, std::int32_t side) {
  setLine(ax, ay, bx, by, side);
  type = ShapeType::Line;
}

void ShapeLine::setLine(double ax, double ay, double bx, double by, std::int32_t side) {
  // The comparison is exact, so ends that differ by the smallest amount are accepted.
  if (ax == bx && ay == by) throw lang::TextError("始点と終点が一致した線分は作成できません");
  x1Local = x1 = ax;
  y1Local = y1 = ay;
  x2Local = x2 = bx;
  y2Local = y2 = by;
  oneSide = side;
  mass = 0;
  inertia = 0;
}

void ShapeLine::sync(double bx, double by, double r00, double r01, double r10, double r11) {
  // With the body at (10, 0) after a quarter-turn, a local end (2, 0) goes to (10, 2).
  x1 = bx + x1Local * r00 + y1Local * r01;
  y1 = by + x1Local * r10 + y1Local * r11;
  x2 = bx + x2Local * r00 + y2Local * r01;
  y2 = by + x2Local * r10 + y2Local * r11;
  aabb.set(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2));
}

void ShapeLine::syncCCD(double, double, double, double, double, double, double, double, double, double, double,
                        double, double, double) {}

std::unique_ptr<Shape> ShapeLine::clone() const {
  // Built from the local ends, so the copy's world ends equal them until it is synchronised.
  auto c = std::make_unique<ShapeLine>(x1Local, y1Local, x2Local, y2Local, oneSide);
  copyData(*c);
  return c;
}

}  // namespace gacha_physics::collision::shape
