#pragma once
// A circle against a circular sector: the distance query from the circle's
// centre gives the contact; a centre inside the sector or within 0.1 of it
// is pushed out through the nearest of its two edges or its arc. The swept
// test is the time-of-impact search.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleSectorDetector final : public CollisionDetector {
 public:
  explicit CircleSectorDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;

  const bool flipped;
};

}  // namespace physics::collision::narrowphase
