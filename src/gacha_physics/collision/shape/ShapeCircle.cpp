/*
 * Keeps a circle's mass, box and sweep in line with its radius and pose. Plain placement boxes the
 * circle where it stands; swept placement also works out the next centre, boxes both positions and
 * records them for the swept tests.
 */
#include "gacha_physics/collision/shape/ShapeCircle.hpp"

#include <algorithm>
#include <numbers>

#include "gacha_physics/dynamics/Body.hpp"
#include "lang/TextError.hpp"

namespace gacha_physics::collision::shape {

ShapeCircle::ShapeCircle(double r, double density) {
  setRadius(r, density);
  type = ShapeType::Circle;
}

void ShapeCircle::setRadius(double r, double density) {
  // Written so that NaN is refused too.
  if (!(r > 0)) throw lang::TextError("半径は正の値でなければなりません");
  radius = r;
  mass = r * r * std::numbers::pi * density;
  inertia = mass * r * r / 2;
}

void ShapeCircle::sync(double, double, double, double, double, double) {
  aabb.set(x - radius, x + radius, y - radius, y + radius);
}

void ShapeCircle::syncCCD(double, double, double, double, double, double, double, double nbx, double nby, double,
                          double nr00, double nr01, double nr10, double nr11) {
  // The local offset is turned by the next rotation: offset (2, 0) after a quarter-turn lies at
  // (0, 2) from the next body position.
  const double nx = nbx + xLocal * nr00 + yLocal * nr01;
  const double ny = nby + xLocal * nr10 + yLocal * nr11;
  aabb.set(std::min(x, nx) - radius, std::max(x, nx) + radius, std::min(y, ny) - radius, std::max(y, ny) + radius);
  sweep.radius = radius;
  sweep.x1 = x;
  sweep.y1 = y;
  sweep.x2 = nx;
  sweep.y2 = ny;
  // The sweep loses its motion here, but the box set above still spans both positions.
  if (parent != nullptr && parent->type == dynamics::BodyType::Kinematic) {
    sweep.x1 = sweep.x2;
    sweep.y1 = sweep.y2;
  }
}

std::unique_ptr<Shape> ShapeCircle::clone() const {
  // The density defaults to 1 here; copyData then restores the real mass and inertia.
  auto c = std::make_unique<ShapeCircle>(radius);
  copyData(*c);
  return c;
}

}  // namespace gacha_physics::collision::shape
