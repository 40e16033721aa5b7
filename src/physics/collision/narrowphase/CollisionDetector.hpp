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
#include <cstdint>

namespace physics::collision::shape {
class Shape;
}
namespace physics::dynamics::constraint::contact {
class Contact;
}

namespace physics::collision::narrowphase {

class CollisionDetector {
 public:
  using Shape = shape::Shape;
  using Contact = dynamics::constraint::contact::Contact;

  // Depth by which a swept test lets a circle advance past first touch, so
  // that the next step's discrete test sees a real overlap.
  static constexpr double CCD_SLOP = 2;
  // Iterations of every bisection (time of impact, flipper turn).
  static constexpr std::int32_t CCD_MAX_ITERATIONS = 10;
  // Iterations of one distance query.
  static constexpr std::int32_t GJK_MAX_ITERATIONS = 20;

  virtual ~CollisionDetector() = default;

  // Both fail with "Interal Error" in a detector that does not supply them.
  virtual void detect(Shape& shape1, Shape& shape2, Contact& contact);
  virtual void CCD(Shape& shape1, Shape& shape2);

  // Lowers the step ratio of the shape's body to `ratio` when that is
  // smaller; nothing ever raises it.
  static void lowerStepRatio(Shape& shape, double ratio) noexcept;
};

}  // namespace physics::collision::narrowphase
