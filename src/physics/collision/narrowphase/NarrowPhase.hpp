#pragma once
// Picks the detector for a pair of shapes by their kinds and runs it: the
// discrete test into a contact, the swept test of a pair, and the touch
// test of the collision library (into a spare contact, so no world's
// contacts change). Only pairs with a circle have a detector; two other
// shapes, or a shape of kind Unknown, never collide.
//
// Not reentrant: the spare contact and the distance query's scratch
// vertices are shared.
#include "physics/collision/lib/ITouchTest.hpp"
#include "physics/collision/narrowphase/CircleCircleDetector.hpp"
#include "physics/collision/narrowphase/CircleDonutDetector.hpp"
#include "physics/collision/narrowphase/CircleFlipperDetector.hpp"
#include "physics/collision/narrowphase/CircleLineDetector.hpp"
#include "physics/collision/narrowphase/CircleRectDetector.hpp"
#include "physics/collision/narrowphase/CircleSectorDetector.hpp"
#include "physics/collision/narrowphase/CircleWifiDetector.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::collision::narrowphase {

class NarrowPhase final : public lib::ITouchTest {
 public:
  using Shape = shape::Shape;
  using Contact = dynamics::constraint::contact::Contact;

  NarrowPhase() = default;
  NarrowPhase(const NarrowPhase&) = delete;
  NarrowPhase& operator=(const NarrowPhase&) = delete;

  // The detector for (first, second) in this order, or none.
  CollisionDetector* chooseDetector(const Shape& shape1, const Shape& shape2) noexcept;
  // Rewrites the contact's infos; without a detector the contact is left
  // as it is.
  void detect(Contact& contact);
  // Whether the detector finds at least one contact info.
  bool touching(Shape& shape1, Shape& shape2) override;
  void CCD(Contact& contact);

  CircleCircleDetector circleCircleDetector;
  CircleLineDetector circleLineDetector{false};
  CircleLineDetector lineCircleDetector{true};
  CircleFlipperDetector circleFlipperDetector{false};
  CircleFlipperDetector flipperCircleDetector{true};
  CircleRectDetector circleRectDetector{false};
  CircleRectDetector rectCircleDetector{true};
  CircleSectorDetector circleSectorDetector{false};
  CircleSectorDetector sectorCircleDetector{true};
  CircleDonutDetector circleDonutDetector{false};
  CircleDonutDetector donutCircleDetector{true};
  CircleWifiDetector circleWifiDetector{false};
  CircleWifiDetector wifiCircleDetector{true};
  Contact dummyContact;
};

}  // namespace physics::collision::narrowphase
