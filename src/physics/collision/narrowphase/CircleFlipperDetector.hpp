#pragma once
// A circle against a flipper that may have turned through the circle's
// place in the previous step: the discrete test looks at the whole turn of
// that step (the flipper shape's sweep angles), finds by bisection the
// first part of the turn that reaches the circle, and reports the contact
// as seen from there, on the circle's surface. The swept test hands the area
// the flipper sweeps in the present step to the time-of-impact search.
//
// Both leave the flipper shape's angular range changed: at its start angle
// after the two early returns of `detect` (circle within reach of the start
// pose, or inside it), at the whole swept range after every other exit and
// after `CCD`. The contact update reads the flank normals as left here.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleFlipperDetector final : public CollisionDetector {
 public:
  explicit CircleFlipperDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;

  const bool flipped;
};

}  // namespace physics::collision::narrowphase
