/*
 * Maps an ordered pair of shape kinds to one of the detectors held as members, then forwards the
 * discrete or swept test to it. The order matters: a pair with the circle second gets the flipped
 * instance, which swaps its arguments back. Pairs without a detector are skipped quietly, and the
 * touch test reuses a single spare contact.
 */
#include "physics/collision/narrowphase/NarrowPhase.hpp"

#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::narrowphase {

using shape::ShapeType;

CollisionDetector* NarrowPhase::chooseDetector(const Shape& shape1, const Shape& shape2) noexcept {
  if (shape1.type == ShapeType::Circle) {
    switch (shape2.type) {
      case ShapeType::Circle:
        return &circleCircleDetector;
      case ShapeType::Line:
        return &circleLineDetector;
      case ShapeType::Flipper:
        return &circleFlipperDetector;
      case ShapeType::Rect:
        return &circleRectDetector;
      case ShapeType::Sector:
        return &circleSectorDetector;
      case ShapeType::Donut:
        return &circleDonutDetector;
      case ShapeType::Wifi:
        return &circleWifiDetector;
      case ShapeType::Unknown:
        return nullptr;
    }
    // Reached only by a type value outside the enumerators.
    return nullptr;
  }
  // The first shape is no circle here, so the second has to be one.
  if (shape2.type != ShapeType::Circle) return nullptr;
  switch (shape1.type) {
    case ShapeType::Line:
      return &lineCircleDetector;
    case ShapeType::Flipper:
      return &flipperCircleDetector;
    case ShapeType::Rect:
      return &rectCircleDetector;
    case ShapeType::Sector:
      return &sectorCircleDetector;
    case ShapeType::Donut:
      return &donutCircleDetector;
    case ShapeType::Wifi:
      return &wifiCircleDetector;
    // A circle in first place was already handled above; the case only completes the switch.
    case ShapeType::Circle:
    case ShapeType::Unknown:
      return nullptr;
  }
  return nullptr;
}

void NarrowPhase::detect(Contact& contact) {
  CollisionDetector* detector = chooseDetector(*contact.shape1, *contact.shape2);
  // Without a detector, the info count from an earlier call survives.
  if (detector != nullptr) detector->detect(*contact.shape1, *contact.shape2, contact);
}

bool NarrowPhase::touching(Shape& shape1, Shape& shape2) {
  CollisionDetector* detector = chooseDetector(shape1, shape2);
  if (detector == nullptr) return false;
  // Relies on the detector setting the count to 0 first; otherwise a hit from an earlier pair
  // would be reported again.
  detector->detect(shape1, shape2, dummyContact);
  return dummyContact.numContactInfo > 0;
}

void NarrowPhase::CCD(Contact& contact) {
  CollisionDetector* detector = chooseDetector(*contact.shape1, *contact.shape2);
  if (detector != nullptr) detector->CCD(*contact.shape1, *contact.shape2);
}

}  // namespace physics::collision::narrowphase
