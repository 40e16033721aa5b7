#pragma once
// Two circles: overlap on the line of centres, and the analytic first touch
// along their relative motion.
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"

namespace gacha_physics::collision::narrowphase {

class CircleCircleDetector final : public CollisionDetector {
 public:
  // Circles exactly r1 + r2 apart do not touch. Coincident centres take the
  // direction (1e-6, 0).
  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  // A first touch strictly inside the relative motion lowers both bodies'
  // ratios to (touch + CCD_SLOP) / motion length.
  void CCD(Shape& shape1, Shape& shape2) override;
};

}  // namespace gacha_physics::collision::narrowphase
