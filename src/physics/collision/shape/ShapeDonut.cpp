/*
 * Keeps a ring's mass in step with its two dimensions and bounds it by its outer circle. Both
 * setters go through updateMass, so a density passed to updateMass directly lasts only until the
 * next setter call, which goes back to 1.
 */
#include "physics/collision/shape/ShapeDonut.hpp"

#include <numbers>

#include "lang/TextError.hpp"
#include "physics/collision/shape/RoundBox.hpp"

namespace physics::collision::shape {

ShapeDonut::ShapeDonut(double r, double w) : Shape(0, 0, 0) {
  // The line width is still 0 during this call, so the mass comes out as 0 until set_lineWidth
  // computes it again.
  set_radius(r);
  set_lineWidth(w);
  type = ShapeType::Donut;
}

double ShapeDonut::set_radius(double value) {
  if (value <= 0) throw lang::TextError("半径は正の値でなければなりません");
  radius = value;
  updateMass(1);
  geometryChanged();
  return radius;
}

double ShapeDonut::set_lineWidth(double value) {
  if (value <= 0) throw lang::TextError("線の太さは正の値でなければなりません");
  lineWidth = value;
  updateMass(1);
  geometryChanged();
  return lineWidth;
}

void ShapeDonut::updateMass(double density) {
  // Outer radius squared less inner radius squared: radius 3 and width 1 give 16 - 9 = 7, so the
  // mass is 7 pi at density 1.
  const double a = (radius + lineWidth) * (radius + lineWidth) - radius * radius;
  mass = (a * std::numbers::pi) * density;
  inertia = (0.5 * mass) * a;
}

void ShapeDonut::sync(double, double, double, double, double, double) {
  roundbox::setPlain(*this, radius + lineWidth);
}

void ShapeDonut::syncCCD(double, double, double, double, double, double, double, double nextBodyX,
                         double nextBodyY, double, double nr00, double nr01, double nr10, double nr11) {
  roundbox::setSwept(*this, radius + lineWidth, nextBodyX, nextBodyY, nr00, nr01, nr10, nr11);
}

std::unique_ptr<Shape> ShapeDonut::clone() const {
  auto c = std::make_unique<ShapeDonut>(radius, lineWidth);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
