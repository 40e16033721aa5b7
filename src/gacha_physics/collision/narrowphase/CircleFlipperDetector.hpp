#pragma once
// A circle against a flipper's outline (its core widened by the rounding):
// first at the flipper's angle one step ago, then over the turn it made
// since, bisected to the angle at which it reaches the ball; a centre inside
// the core gives no contact. Leaves the outline's directions and normals at
// the part of the turn last tried, for the contact to read. The swept test
// runs against the whole turn of this step.
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"

namespace gacha_physics::collision::narrowphase {

class CircleFlipperDetector final : public CollisionDetector {
 public:
  explicit CircleFlipperDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  // Lowers the circle's body's ratio only.
  void CCD(Shape& shape1, Shape& shape2) override;

  bool flipped;
};

}  // namespace gacha_physics::collision::narrowphase
