/*
 * Derives a disc's mass and inertia from its radius and leaves the box to the round-shape helpers.
 * The plain form hands them no rotation, since a disc looks the same at any angle.
 */
#include "physics/collision/shape/ShapeCircle.hpp"

#include <numbers>

#include "lang/TextError.hpp"
#include "physics/collision/shape/RoundBox.hpp"

namespace physics::collision::shape {

ShapeCircle::ShapeCircle(double r, double density) : Shape(0, 0, 0) {
  setRadius(r, density);
  type = ShapeType::Circle;
}

void ShapeCircle::setRadius(double r, double density) {
  if (r <= 0) throw lang::TextError("半径は正の値でなければなりません");
  radius = r;
  // Mass is area times density, and inertia is half the mass times the radius squared: radius 2 at
  // density 1 gives about 12.57 and 25.13.
  mass = ((r * r) * std::numbers::pi) * density;
  inertia = ((mass * r) * r) / 2;
  geometryChanged();
}

void ShapeCircle::sync(double, double, double, double, double, double) { roundbox::setPlain(*this, radius); }

void ShapeCircle::syncCCD(double, double, double, double, double, double, double, double nextBodyX,
                          double nextBodyY, double, double nr00, double nr01, double nr10, double nr11) {
  roundbox::setSwept(*this, radius, nextBodyX, nextBodyY, nr00, nr01, nr10, nr11);
}

std::unique_ptr<Shape> ShapeCircle::clone() const {
  auto c = std::make_unique<ShapeCircle>(radius, 1);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
