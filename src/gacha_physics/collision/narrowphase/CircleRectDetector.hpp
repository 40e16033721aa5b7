#pragma once
// A circle against a rectangle through the distance query: a contact on
// the circle's rim toward the rectangle's nearest point, or, for a centre
// inside it, toward its nearest side; and the bisection of the circle's path
// against the rectangle's pose one step later.
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"

namespace gacha_physics::collision::narrowphase {

class CircleRectDetector final : public CollisionDetector {
 public:
  explicit CircleRectDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  // Lowers the circle's body's ratio only.
  void CCD(Shape& shape1, Shape& shape2) override;

  bool flipped;
};

}  // namespace gacha_physics::collision::narrowphase
