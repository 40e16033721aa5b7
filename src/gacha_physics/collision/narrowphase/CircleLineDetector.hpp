#pragma once
// A circle against a segment: overlap with the segment's nearest point, and
// the analytic first touch of the swept circle with the segment's face and
// its two ends.
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"

namespace gacha_physics::collision::narrowphase {

class CircleLineDetector final : public CollisionDetector {
 public:
  explicit CircleLineDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  // Lowers the circle's body's ratio only; the line stands still.
  void CCD(Shape& shape1, Shape& shape2) override;

  bool flipped;
};

}  // namespace gacha_physics::collision::narrowphase
