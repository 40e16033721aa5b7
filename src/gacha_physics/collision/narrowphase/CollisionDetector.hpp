#pragma once
// The contract of every detector: each pairs a circle with one shape kind.
// `detect` sets the contact's info count to 0 and, when the shapes overlap,
// fills `contactInfo1` and sets the count to 1. `CCD` may only lower the
// `maxStepRatio` of the bodies concerned. A detector built `flipped` serves
// the pair whose circle comes second: it exchanges its shape arguments on
// entry and reports the negated normal. Detectors keep no state between
// calls.
#include "physics/common/DetectorLimits.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}
namespace gacha_physics::dynamics {
class Body;
}
namespace gacha_physics::dynamics::constraint::contact {
class Contact;
}

namespace gacha_physics::collision::narrowphase {

class CollisionDetector : public physics::common::DetectorLimits {
 public:
  using Shape = shape::Shape;
  using Contact = dynamics::constraint::contact::Contact;

  virtual ~CollisionDetector() = default;

  // The base's versions fail with "Interal Error".
  virtual void detect(Shape& shape1, Shape& shape2, Contact& contact);
  virtual void CCD(Shape& shape1, Shape& shape2);

 protected:
  // Lowers the body's maxStepRatio to `ratio` when that is smaller.
  static void lowerStepRatio(dynamics::Body* body, double ratio) noexcept;
};

}  // namespace gacha_physics::collision::narrowphase
