/*
 * Carries a pair of shapes from the narrow phase's infos to contact points for the solver and to
 * touch events. On each update an info whose id equals a kept point's refreshes that point, any
 * other starts one afresh, and the change in the point count decides whether a touch begins or
 * ends. The same pass notes a flipper's hit, but the ball is re-aimed only in afterStep, once the
 * solver is done. Counters on shapes and bodies are shared with other contacts, so each begin
 * needs one end; detach() supplies it for a pair dropped in mid-touch.
 */
#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"

#include <utility>

#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/util/ContactEventManager.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"
#include "physics/common/ContactRecord.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::dynamics::constraint::contact {

namespace {

using MathCompat = ::vavuzav::common::math::MathCompat;
using collision::shape::ShapeFlipper;
using collision::shape::ShapeType;

// The flipper of a flipper shape, or none for any other shape.
vavuzav::Flipper* flipperOf(const collision::shape::Shape& s) noexcept {
  // The type tag is what makes the downcast valid. Callers test the result for null before using
  // it.
  return s.type == ShapeType::Flipper ? static_cast<const ShapeFlipper&>(s).flipper : nullptr;
}

// A limiting body caps the speed of the other, never its own, each from
// the velocity it had before either cap. The speed is scaled by
// limit / |v| here, with the uncut square root; the battle engine divides
// after multiplying and cuts its root to six decimals.
void limitReflection(Body& b1, Body& b2) noexcept {
  const double v1[2] = {b1.linearVelocityX, b1.linearVelocityY};
  const double v2[2] = {b2.linearVelocityX, b2.linearVelocityY};
  auto cap = [](Body& b, const double (&v)[2], double limit) {
    const double s = v[0] * v[0] + v[1] * v[1];
    // Comparing squares saves the root for slow bodies, and a speed of 0 never reaches the
    // division. With a limit of 5, (6, 8) gives s = 100 and f = 0.5, so the body leaves at (3, 4).
    if (!(s > limit * limit)) return;
    const double f = limit / MathCompat::sqrt(s);
    b.linearVelocityX = v[0] * f;
    b.linearVelocityY = v[1] * f;
  };
  if (b1.limitReflectionVelocity) cap(b2, v2, b1.maxReflectionVelocity);
  if (b2.limitReflectionVelocity) cap(b1, v1, b2.maxReflectionVelocity);
}

}  // namespace

// The links cross over: link1 hangs on shape1's list but names shape2, so a walk along one shape's
// list finds its partners. Both shapes must be set beforehand.
void Contact::attach() noexcept {
  useCCD = shape1->useCCD || shape2->useCCD;
  link1.theOtherShape = shape2;
  link2.theOtherShape = shape1;
  link1.attach(*shape1);
  link2.attach(*shape2);
}

// The partner pointers are cleared only after the links are off the lists, because
// numOtherContacts follows theOtherShape of every link it meets there.
void Contact::detach(ContactEventManager& events) {
  if (numContactPoints > 0) endTouch(events);
  link1.detach(*shape1);
  link2.detach(*shape2);
  link1.theOtherShape = nullptr;
  link2.theOtherShape = nullptr;
}

void Contact::dispose() noexcept { physics::common::clearForPool(*this); }

// Most of the work on a pair dereferences both parents, so it can go on only while each shape
// belongs to a body.
bool Contact::isAvailable() const noexcept { return shape1->parent != nullptr && shape2->parent != nullptr; }

// A disabled pair still gets points and touch events, but the solver skips its points. Two sensors
// are disabled when their masks share no bit: 1 and 2 do not collide, 3 and 2 do unless a flipper
// rule below applies.
bool Contact::isDisabled() const noexcept {
  if (shape1->sensor && shape2->sensor && (shape1->bounceBitMask & shape2->bounceBitMask) == 0) return true;
  const Shape* flipperShape = shape2->type == ShapeType::Flipper   ? shape2
                              : shape1->type == ShapeType::Flipper ? shape1
                                                                   : nullptr;
  const Shape* ballShape = shape2->type == ShapeType::Circle   ? shape2
                           : shape1->type == ShapeType::Circle ? shape1
                                                               : nullptr;
  if (flipperShape == nullptr || ballShape == nullptr) return false;
  const vavuzav::Flipper* flipper = flipperOf(*flipperShape);
  const Body* ball = ballShape->parent;
  if (flipper == nullptr || flipper->flipper == nullptr) return false;
  // The ball rises after the flipper's hit.
  if (ball->lastHitFlipper == flipper && ball->linearVelocityY < 0) return true;
  // The ball leaves the flipper's hitting face faster than 1 unit per step.
  const Body& f = *flipper->flipper;
  // The face normals come from the first shape of the flipper's body, so the last rule applies
  // only when that is a flipper shape.
  const Shape* first = f._shapeList;
  if (first == nullptr || first->type != ShapeType::Flipper) return false;
  const auto& outline = static_cast<const ShapeFlipper&>(*first);
  const double rx = ball->x - f.x;
  const double ry = ball->y - f.y;
  const double w = f.angularVelocity;
  // The flipper's surface moves at (-w * ry, w * rx) under the ball's centre, and the ball's
  // velocity is taken relative to it. With w = 0.1, r = (20, 0) and a ball at (0, 0.5), that
  // leaves (0, -1.5); along a normal of (0, -1) d is 1.5 and the pair is disabled.
  const double ux = ball->linearVelocityX - -w * ry;
  const double uy = ball->linearVelocityY - w * rx;
  const double d = flipper->left ? ux * outline.lowerNormalX + uy * outline.lowerNormalY
                                 : ux * outline.upperNormalX + uy * outline.upperNormalY;
  return d > 1;
}

void Contact::updateContactPoints(ContactEventManager& events) {
  const bool disabled = isDisabled();
  if (numContactInfo > 0) {
    // Bit 1 of m marks contactPoint1 as taken and bit 2 contactPoint2, matching the 1 or 2 that
    // updateContactPoint returns. While the pair is disabled m starts at 0, so no point is
    // refreshed.
    std::int32_t m = 0;
    if (!disabled) {
      m = updateContactPoint(contactInfo1);
      if (numContactInfo == 2) m |= updateContactPoint(contactInfo2);
    }
    auto start = [&](const ContactInfo& info) {
      // Takes the first free point: if an info has refreshed point 2, m is 2, the new info goes to
      // point 1 and m becomes 3.
      ContactPoint& p = (m & 1) == 0 ? contactPoint1 : contactPoint2;
      m |= (m & 1) == 0 ? 1 : 2;
      p.init(*shape1, *shape2, info.x, info.y, info.nx, info.ny, info.overlap, disabled);
    };
    if (contactInfo1.id != -1) start(contactInfo1);
    if (numContactInfo == 2 && contactInfo2.id != -1) start(contactInfo2);
    // A hit is noted once per touch, as hitByFlipper stays up until endTouch. Only an enabled
    // contact with a flipper in rotation state 1 counts.
    if (!disabled && !hitByFlipper) {
      vavuzav::Flipper* flipper = nullptr;
      Body* ball = nullptr;
      vavuzav::Flipper* f1 = flipperOf(*shape1);
      vavuzav::Flipper* f2 = flipperOf(*shape2);
      if (f1 != nullptr && f1->rotationState == 1) {
        flipper = f1;
        ball = shape2->parent;
      } else if (f2 != nullptr && f2->rotationState == 1) {
        flipper = f2;
        ball = shape1->parent;
      }
      if (flipper != nullptr) {
        hitByFlipper = true;
        ball->flipperHitPositionX = ball->x;
        ball->flipperHitPositionY = ball->y;
        ball->lastHitFlipper = flipper;
        requestAdjustment = true;
      }
    }
    // Only a request: endTouch applies the cap, when the bounce is already in the velocities.
    if (!disabled && (shape1->parent->limitReflectionVelocity || shape2->parent->limitReflectionVelocity)) {
      requestReflectionAdjustment = true;
    }
  }
  // Only crossing zero matters: 0 to 2 points begins a touch, 2 to 1 changes nothing, 1 to 0 ends
  // it.
  const std::int32_t before = numContactPoints;
  numContactPoints = numContactInfo;
  if (before == 0 && numContactPoints > 0) {
    beginTouch(events);
  } else if (before > 0 && numContactPoints == 0) {
    endTouch(events);
  }
}

// Searches the points of the previous update, which is why the caller replaces numContactPoints
// only afterwards.
std::int32_t Contact::updateContactPoint(ContactInfo& info) {
  if (numContactPoints <= 0) return 0;
  for (std::int32_t k = 1; k <= numContactPoints && k <= 2; ++k) {
    ContactPoint& p = k == 1 ? contactPoint1 : contactPoint2;
    if (p.id == info.id) {
      p.update(info.x, info.y, info.nx, info.ny, info.overlap, false);
      // Marks the info as used, so that updateContactPoints does not start a second point from it.
      info.id = -1;
      return k;
    }
  }
  return 0;
}

// Counts go up for every touching pair, but the body event is raised only for the first one
// between two bodies: a second pair of their shapes raises just its shape event.
void Contact::beginTouch(ContactEventManager& events) {
  Body& b1 = *shape1->parent;
  Body& b2 = *shape2->parent;
  ++shape1->contactCount;
  ++shape2->contactCount;
  ++b1.contactCount;
  ++b2.contactCount;
  events.onBeginShapeContact(*shape1, *shape2);
  if (numOtherContacts() == 0) events.onBeginBodyContact(b1, b2);
}

// Mirrors beginTouch: the body event waits until no other contact between the two bodies has
// points. Both shapes must still have their parents.
void Contact::endTouch(ContactEventManager& events) {
  Body& b1 = *shape1->parent;
  Body& b2 = *shape2->parent;
  --shape1->contactCount;
  --shape2->contactCount;
  --b1.contactCount;
  --b2.contactCount;
  events.onEndShapeContact(*shape1, *shape2);
  if (numOtherContacts() == 0) events.onEndBodyContact(b1, b2);
  // The touch of a hit is over: the ball may meet other flippers again
  // (unless a later hit by another flipper named that one).
  if (hitByFlipper) {
    const auto [ball, flipper] = ballAndFlipper();
    if (flipper != nullptr && ball->lastHitFlipper == flipper) ball->lastHitFlipper = nullptr;
    hitByFlipper = false;
  }
  if (requestReflectionAdjustment) limitReflection(b1, b2);
}

std::pair<Body*, vavuzav::Flipper*> Contact::ballAndFlipper() const noexcept {
  return shape1->type == ShapeType::Flipper ? std::pair{shape2->parent, flipperOf(*shape1)}
                                            : std::pair{shape1->parent, flipperOf(*shape2)};
}

std::int32_t Contact::numOtherContacts() const noexcept {
  std::int32_t n = 0;
  auto countFrom = [&](const Body& from, const Body& toward) {
    for (const Shape* s = from._shapeList; s != nullptr; s = s->nextInBody) {
      for (const ContactLink* l = s->contactLink; l != nullptr; l = l->next) {
        // The point count leaves out pairs that merely have a contact. One other touching contact
        // yields 2, which is enough for the callers, who only compare with 0.
        if (l->theOtherShape->parent == &toward && l->contact->numContactPoints > 0 && l->contact != this) ++n;
      }
    }
  };
  countFrom(*shape1->parent, *shape2->parent);
  countFrom(*shape2->parent, *shape1->parent);
  return n;
}

// Notes a hit without touching hitByFlipper; the next afterStep does the re-aiming.
void Contact::setHitFlipperData(Body& ball, vavuzav::Flipper& flipper) noexcept {
  ball.flipperHitPositionX = ball.x;
  ball.flipperHitPositionY = ball.y;
  ball.lastHitFlipper = &flipper;
  requestAdjustment = true;
}

void Contact::afterStep() {
  if (!requestAdjustment) return;
  const auto [ball, flipper] = ballAndFlipper();
  // A request on a pair without a flipper shape has no flipper to aim by.
  if (flipper != nullptr) adjustFlipperReflection(*ball, *flipper, shape1->type != ShapeType::Flipper);
  // A request serves once, and is dropped even when there was no flipper to aim by.
  requestAdjustment = false;
}

void Contact::adjustFlipperReflection(Body& ball, vavuzav::Flipper& flipper, bool ballIsShape1) {
  ball.hitByFlipper = true;
  ball.lastHitFlipper = &flipper;
  // Without an adjuster or a flipper body the ball is still marked as hit, but keeps its solved
  // velocity.
  if (flipper.adjuster == nullptr || flipper.flipper == nullptr) return;
  double vx = ball.linearVelocityX;
  double vy = ball.linearVelocityY;
  const Body& f = *flipper.flipper;
  const vavuzav::FlipperAdjustment a = flipper.adjuster->interpolateData(ball.x - f.x, ball.y - f.y, flipper);
  // The solver pushes the second body along the normal, so turning it round for a ball that is
  // shape1 makes it point from the flipper to the ball in both cases.
  const double nx = ballIsShape1 ? -contactPoint1.nx : contactPoint1.nx;
  const double ny = ballIsShape1 ? -contactPoint1.ny : contactPoint1.ny;
  const double vn = vx * nx + vy * ny;
  // Turns the normal speed vn into vn * scale + offset and leaves the tangential part alone: with
  // vn = 10, scale 1.2 and offset 1, k is 3 and the new normal speed 13.
  const double k = vn * (a.interpolatedVelocityAdjustmentScale - 1) + a.interpolatedVelocityAdjustmentOffset;
  vx += k * nx;
  vy += k * ny;
  // Target angles are given for a left flipper and mirrored for a right one.
  const double target = flipper.left ? a.interpolatedTargetAngle : -a.interpolatedTargetAngle;
  // Angle 0 means straight up, toward negative y, and positive angles lean toward negative x.
  const double theta = MathCompat::atan2(-vx, -vy);
  // A coefficient of 0 keeps the direction and 1 takes the target: from 0.2 toward 0.6 with 0.5
  // gives 0.4.
  const double aimed = theta + (target - theta) * a.interpolatedAngleAdjustmentCoefficient;
  const double speed = MathCompat::sqrt(vx * vx + vy * vy);
  // The inverse of the atan2 above, so only the direction changes and the speed stays.
  ball.linearVelocityX = -speed * MathCompat::sin(aimed);
  ball.linearVelocityY = -speed * MathCompat::cos(aimed);
}

}  // namespace gacha_physics::dynamics::constraint::contact
