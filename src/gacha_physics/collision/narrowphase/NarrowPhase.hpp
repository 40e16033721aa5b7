#pragma once
// Chooses a pair's detector by the two shape types (a direct lookup; every
// pair has a circle on one side) and runs it. Owns the detectors and a
// scratch contact for the one-off overlap test.
#include "gacha_physics/collision/narrowphase/CircleCircleDetector.hpp"
#include "gacha_physics/collision/narrowphase/CircleFlipperDetector.hpp"
#include "gacha_physics/collision/narrowphase/CircleLineDetector.hpp"
#include "gacha_physics/collision/narrowphase/CircleRectDetector.hpp"
#include "gacha_physics/collision/narrowphase/CircleSectorDetector.hpp"
#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"

namespace gacha_physics::collision::narrowphase {

class NarrowPhase {
 public:
  using Shape = shape::Shape;
  using Contact = dynamics::constraint::contact::Contact;

  NarrowPhase();
  NarrowPhase(const NarrowPhase&) = delete;
  NarrowPhase& operator=(const NarrowPhase&) = delete;

  // The detector for the ordered pair of types, or none.
  CollisionDetector* chooseDetector(const Shape& shape1, const Shape& shape2) noexcept;
  // Without a detector the contact is left as it was.
  void detect(Contact& contact);
  void CCD(Contact& contact);
  // Whether the two shapes overlap now, through the scratch contact; changes
  // no contact of the world and no body.
  bool touching(Shape& shape1, Shape& shape2);

  CircleCircleDetector circleCircleDetector;
  CircleLineDetector circleLineDetector{false};
  CircleLineDetector lineCircleDetector{true};
  CircleFlipperDetector circleFlipperDetector{false};
  CircleFlipperDetector flipperCircleDetector{true};
  CircleRectDetector circleRectDetector{false};
  CircleRectDetector rectCircleDetector{true};
  CircleSectorDetector circleSectorDetector{false};
  CircleSectorDetector sectorCircleDetector{true};
  Contact dummyContact;

 private:
  static constexpr int kKinds = 6;
  // By the first and the second shape's ShapeType index.
  CollisionDetector* detectors_[kKinds][kKinds] = {};
};

}  // namespace gacha_physics::collision::narrowphase
