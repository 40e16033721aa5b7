/*
 * Adds an opening angle to the ring and inherits its synchronisations, so the box stays that of
 * the full outer circle.
 */
#include "physics/collision/shape/ShapeWifi.hpp"

#include <numbers>

#include "lang/TextError.hpp"

namespace physics::collision::shape {

ShapeWifi::ShapeWifi(double r, double w, double open) : ShapeDonut(r, w) {
  set_openAngle(open);
  // Has to follow the base constructor, which has already set the type to Donut.
  type = ShapeType::Wifi;
}

double ShapeWifi::set_openAngle(double value) {
  if (value <= 0 || value >= std::numbers::pi) {
    throw lang::TextError("開きの角度は0より大きく、PIより小さくなければなりません");
  }
  openAngle = value;
  updateMass(1);
  return openAngle;
}

std::unique_ptr<Shape> ShapeWifi::clone() const {
  // Without this override a copy would be a plain ShapeDonut with no opening angle.
  auto c = std::make_unique<ShapeWifi>(radius, lineWidth, openAngle);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
