#pragma once
// A circle against a sector through the distance query: a contact on the
// circle's rim toward the sector's nearest point, or, for a centre inside
// it, away from its nearest edge or its arc; and the bisection of the
// circle's path against the sector turned as one step later.
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"

namespace gacha_physics::collision::narrowphase {

class CircleSectorDetector final : public CollisionDetector {
 public:
  explicit CircleSectorDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  // Lowers the circle's body's ratio only.
  void CCD(Shape& shape1, Shape& shape2) override;

  bool flipped;
};

}  // namespace gacha_physics::collision::narrowphase
