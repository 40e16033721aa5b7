/*
 * Checks and stores a segment in the body's frame, and has the shared segment helpers place it in
 * the world from the body's position and rotation at each plain synchronisation.
 */
#include "physics/collision/shape/ShapeLine.hpp"

#include "lang/TextError.hpp"
#include "physics/common/BoxBounds.hpp"

namespace physics::collision::shape {

ShapeLine::ShapeLine(double ax, double ay, double bx, double by, std::int32_t side) : Shape(0, 0, 0) {
  setLine(ax, ay, bx, by, side);
  type = ShapeType::Line;
}

void ShapeLine::setLine(double ax, double ay, double bx, double by, std::int32_t side) {
  // Only exactly equal end points are refused; a very short segment passes.
  if (ax == bx && ay == by) throw lang::TextError("始点と終点が一致した線分は作成できません");
  physics::common::storeSegment(*this, ax, ay, bx, by);
  oneSide = side;
  geometryChanged();
}

void ShapeLine::sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) {
  physics::common::placeSegment(*this, bodyX, bodyY, r00, r01, r10, r11);
}

void ShapeLine::syncCCD(double, double, double, double, double, double, double, double, double, double, double,
                        double, double, double) {}

std::unique_ptr<Shape> ShapeLine::clone() const {
  // Built from the local end points, because setLine takes body-frame coordinates and the world
  // ones would be placed a second time.
  auto c = std::make_unique<ShapeLine>(x1Local, y1Local, x2Local, y2Local, oneSide);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
