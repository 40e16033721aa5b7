#pragma once
// A circle against a line segment that may block from one side only:
// contact at the segment's closest point; a closed-form swept test over the
// circle's motion against the segment's face and its two end points limits
// the circle's body.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleLineDetector final : public CollisionDetector {
 public:
  explicit CircleLineDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;

  const bool flipped;
};

}  // namespace physics::collision::narrowphase
