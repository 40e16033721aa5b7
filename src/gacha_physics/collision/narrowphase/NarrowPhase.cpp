/*
 * Routes a pair of shapes to the detector registered for their two types. The constructor fills a
 * table with pointers to this object's own detector members, and detect, CCD and touching all look
 * up that one table, so a pair known to one is known to the others. Pairs left unregistered, such
 * as line against line, stay null and are passed over without an error.
 */
#include "gacha_physics/collision/narrowphase/NarrowPhase.hpp"

#include "gacha_physics/collision/shape/Shape.hpp"

namespace gacha_physics::collision::narrowphase {

namespace {

// The enum value itself is the table index, so it has to stay within 0 to 5, the range kKinds
// allows.
inline int kind(shape::ShapeType t) noexcept { return static_cast<int>(t); }

}  // namespace

NarrowPhase::NarrowPhase() {
  using shape::ShapeType;
  // Each mixed pair is entered in both orders, with a separate detector object for each order.
  detectors_[kind(ShapeType::Circle)][kind(ShapeType::Circle)] = &circleCircleDetector;
  detectors_[kind(ShapeType::Circle)][kind(ShapeType::Line)] = &circleLineDetector;
  detectors_[kind(ShapeType::Line)][kind(ShapeType::Circle)] = &lineCircleDetector;
  detectors_[kind(ShapeType::Circle)][kind(ShapeType::Flipper)] = &circleFlipperDetector;
  detectors_[kind(ShapeType::Flipper)][kind(ShapeType::Circle)] = &flipperCircleDetector;
  detectors_[kind(ShapeType::Circle)][kind(ShapeType::Rect)] = &circleRectDetector;
  detectors_[kind(ShapeType::Rect)][kind(ShapeType::Circle)] = &rectCircleDetector;
  detectors_[kind(ShapeType::Circle)][kind(ShapeType::Sector)] = &circleSectorDetector;
  detectors_[kind(ShapeType::Sector)][kind(ShapeType::Circle)] = &sectorCircleDetector;
}

CollisionDetector* NarrowPhase::chooseDetector(const Shape& shape1, const Shape& shape2) noexcept {
  return detectors_[kind(shape1.type)][kind(shape2.type)];
}

void NarrowPhase::detect(Contact& contact) {
  if (CollisionDetector* d = chooseDetector(*contact.shape1, *contact.shape2)) {
    d->detect(*contact.shape1, *contact.shape2, contact);
  }
}

void NarrowPhase::CCD(Contact& contact) {
  if (CollisionDetector* d = chooseDetector(*contact.shape1, *contact.shape2)) d->CCD(*contact.shape1, *contact.shape2);
}

bool NarrowPhase::touching(Shape& shape1, Shape& shape2) {
  CollisionDetector* d = chooseDetector(shape1, shape2);
  if (d == nullptr) return false;
  // Lookup and call must use the same argument order, because the two orders have different
  // detectors.
  d->detect(shape1, shape2, dummyContact);
  return dummyContact.numContactInfo > 0;
}

}  // namespace gacha_physics::collision::narrowphase
