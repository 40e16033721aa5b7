#pragma once
// Two circles: contact on the line of centres, midway between the two
// surface points; a closed-form time of impact of the two sweeps limits
// both bodies. One instance serves both orders.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleCircleDetector final : public CollisionDetector {
 public:
  // Stand-in offset for centres that coincide (or lie so close that the
  // six-decimal square root of their distance is 0): the normal is then +x.
  static constexpr double kCoincidentOffset = 0.000001;

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;
};

}  // namespace physics::collision::narrowphase
