#pragma once
// A circle against a rectangle: the distance query from the circle's
// centre gives the contact (on the circle's surface, toward the closest
// point); a centre inside the rectangle or within 0.1 of it is pushed out
// through the nearest face. The swept test is the time-of-impact search.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleRectDetector final : public CollisionDetector {
 public:
  explicit CircleRectDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;

  const bool flipped;
};

}  // namespace physics::collision::narrowphase
