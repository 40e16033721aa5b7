#include "physics/collision/shape/ShapeLine.hpp"

#include "lang/TextError.hpp"

namespace physics::collision::shape {

ShapeLine::ShapeLine(double ax, double ay, double bx, double by, std::int32_t side) : Shape(0, 0, 0) {
  setLine(ax, ay, bx, by, side);
  type = ShapeType::Line;
}

void ShapeLine::setLine(double ax, double ay, double bx, double by, std::int32_t side) {
  if (ax == bx && ay == by) throw lang::TextError("始点と終点が一致した線分は作成できません");
  x1Local = x1 = ax;
  y1Local = y1 = ay;
  x2Local = x2 = bx;
  y2Local = y2 = by;
  oneSide = side;
  mass = 0;
  inertia = 0;
}

void ShapeLine::sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) {
  x1 = (bodyX + x1Local * r00) + y1Local * r01;
  y1 = (bodyY + x1Local * r10) + y1Local * r11;
  x2 = (bodyX + x2Local * r00) + y2Local * r01;
  y2 = (bodyY + x2Local * r10) + y2Local * r11;
  aabb.set(x1 < x2 ? x1 : x2, x1 > x2 ? x1 : x2, y1 < y2 ? y1 : y2, y1 > y2 ? y1 : y2);
}

void ShapeLine::syncCCD(double, double, double, double, double, double, double, double, double, double, double,
                        double, double, double) {}

std::unique_ptr<Shape> ShapeLine::clone() const {
  auto c = std::make_unique<ShapeLine>(x1Local, y1Local, x2Local, y2Local, oneSide);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
