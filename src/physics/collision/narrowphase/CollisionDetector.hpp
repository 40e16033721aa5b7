#pragma once
// The contract every detector of the narrow phase keeps. Every detector
// pairs a circle with one other shape kind. `detect` sets the contact's
// info count to 0 and, when the shapes touch, fills `contactInfo1` (never
// `contactInfo2`) and sets the count to 1: the normal points from the
// contact's first shape toward its second, the overlap is positive, the id
// 0. A detector built `flipped` serves the pair whose first shape is the
// other kind: it swaps its arguments on entry and negates the normal it
// writes. `CCD` writes no contact; it may only lower the `maxStepRatio` of
// the circle's body (both bodies for two circles).
#include "physics/common/DetectorLimits.hpp"

namespace physics::collision::shape {
class Shape;
}
namespace physics::dynamics::constraint::contact {
class Contact;
}

namespace physics::collision::narrowphase {

class CollisionDetector : public physics::common::DetectorLimits {
 public:
  using Shape = shape::Shape;
  using Contact = dynamics::constraint::contact::Contact;

  virtual ~CollisionDetector() = default;

  // Both fail with "Interal Error" in a detector that does not supply them.
  virtual void detect(Shape& shape1, Shape& shape2, Contact& contact);
  virtual void CCD(Shape& shape1, Shape& shape2);

  // Lowers the step ratio of the shape's body to `ratio` when that is
  // smaller; nothing ever raises it.
  static void lowerStepRatio(Shape& shape, double ratio) noexcept;
};

}  // namespace physics::collision::narrowphase
