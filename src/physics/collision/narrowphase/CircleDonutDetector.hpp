#pragma once
// A circle against a ring: the inner edge when the circle's centre lies
// inside the band's middle circle, the outer edge otherwise; the point lies
// midway between the circle's surface point and the touched edge. Rings get
// no continuous collision.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleDonutDetector final : public CollisionDetector {
 public:
  explicit CircleDonutDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;

  const bool flipped;
};

}  // namespace physics::collision::narrowphase
