/*
 * Turns the narrow phase's infos for one shape pair into contact points, and reports when the pair
 * begins and ends touching. updateContactPoints runs before the solver: it decides whether the
 * contact is disabled, refreshes or initializes the points, registers flipper strikes and fires
 * begin or end events. afterStep runs once velocities are solved and bends the ball's velocity if
 * a strike asked for it. detach ends any touching before the links leave the shapes' lists, since
 * the event logic walks those lists. Apart from attach and isAvailable, the code expects both
 * shapes to have a parent body.
 */
#include "physics/dynamics/constraint/contact/Contact.hpp"

#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/common/ContactRecord.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/util/ContactEventManager.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/vavuzav/IFlipperAdjuster.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::dynamics::constraint::contact {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;
using collision::shape::ShapeFlipper;
using collision::shape::ShapeType;

bool isFlipper(const collision::shape::Shape& s) noexcept { return s.type == ShapeType::Flipper; }

// The type check guards the cast. Null means either that the shape is no flipper or that its
// flipper pointer is unset, so callers test the result.
vavuzav::Flipper* flipperOf(const collision::shape::Shape& s) noexcept {
  return isFlipper(s) ? static_cast<const ShapeFlipper&>(s).flipper : nullptr;
}

bool isRising(const vavuzav::Flipper* f) noexcept { return f != nullptr && f->rotationState == 1; }

// Caps the body's speed at m; the speed is read from (ux, uy), the velocity
// as it stood before either side was capped.
void capSpeed(Body& body, double ux, double uy, double m) noexcept {
  const double q = ux * ux + uy * uy;
  // Comparing squares avoids the root for slow bodies. With u = (3, 4) and m = 2.5, 25 exceeds
  // 6.25, the speed is 5 and the body gets (1.5, 2). The negated test also returns when q is NaN.
  if (!(q > m * m)) return;
  const double speed = MathFixed::sqrt(q);
  if (speed == 0) {
    // Slower than the square root can tell, and the cap lower still.
    body.linearVelocityX = 0;
    body.linearVelocityY = 0;
    return;
  }
  body.linearVelocityX = ux * m / speed;
  body.linearVelocityY = uy * m / speed;
}

}  // namespace

void Contact::attach() noexcept {
  useCCD = shape1->useCCD || shape2->useCCD;
  // Each link sits in its own shape's list but names the opposite shape, so a walk over one
  // shape's links yields its partners.
  link1.theOtherShape = shape2;
  link2.theOtherShape = shape1;
  link1.attach(*shape1);
  link2.attach(*shape2);
}

bool Contact::isAvailable() const noexcept { return shape1->parent != nullptr && shape2->parent != nullptr; }

bool Contact::isColliding() const noexcept {
  // A pushing impulse is negative here, because the solver clamps impulseN to zero or below.
  return (numContactPoints >= 1 && contactPoint1.impulseN < 0) || (numContactPoints == 2 && contactPoint2.impulseN < 0);
}

std::int32_t Contact::numOtherContacts() const noexcept {
  const Body* body1 = shape1->parent;
  const Body* body2 = shape2->parent;
  std::int32_t count = 0;
  // Visits each link of each shape on one body and keeps those leading to the other body. This
  // contact is skipped, so the result is the same whether its own point count has been changed yet
  // or not.
  auto countFrom = [&](const Body* from, const Body* toward) {
    for (const Shape* s = from->_shapeList; s != nullptr; s = s->nextInBody) {
      for (const ContactLink* l = s->contactLink; l != nullptr; l = l->next) {
        if (l->theOtherShape != nullptr && l->theOtherShape->parent == toward && l->contact != this &&
            l->contact->numContactPoints > 0) {
          ++count;
        }
      }
    }
  };
  countFrom(body1, body2);
  countFrom(body2, body1);
  return count;
}

Contact* Contact::otherTouchingContact() const noexcept {
  const Body* body2 = shape2->parent;
  for (const Shape* s = shape1->parent->_shapeList; s != nullptr; s = s->nextInBody) {
    for (const ContactLink* l = s->contactLink; l != nullptr; l = l->next) {
      if (l->theOtherShape != nullptr && l->theOtherShape->parent == body2 && l->contact != this &&
          l->contact->numContactPoints > 0) {
        return l->contact;
      }
    }
  }
  return nullptr;
}

// Matches against the point count of the previous update, so it must run before numContactPoints
// is overwritten. The id of -1 marks the info as used, which makes initFrom skip it; the results 1
// and 2 double as bits for `matched`.
std::int32_t Contact::updateContactPoint(ContactInfo& info) {
  if (numContactPoints > 0 && contactPoint1.id == info.id) {
    contactPoint1.update(info.x, info.y, info.nx, info.ny, info.overlap, false);
    info.id = -1;
    return 1;
  }
  if (numContactPoints == 2 && contactPoint2.id == info.id) {
    contactPoint2.update(info.x, info.y, info.nx, info.ny, info.overlap, false);
    info.id = -1;
    return 2;
  }
  return 0;
}

void Contact::updateContactPoints(util::ContactEventManager& events) {
  Body& body1 = *shape1->parent;
  Body& body2 = *shape2->parent;

  // Two sensors without a common bounce bit touch but exchange nothing.
  bool disabled = shape1->sensor && shape2->sensor && (shape1->bounceBitMask & shape2->bounceBitMask) == 0;

  // If both shapes are flippers, shape2's is taken; likewise a circle on shape2 is preferred as
  // the ball.
  vavuzav::Flipper* flipper = isFlipper(*shape2) ? flipperOf(*shape2) : flipperOf(*shape1);
  Body* ball = nullptr;
  if (shape2->type == ShapeType::Circle) {
    ball = &body2;
  } else if (shape1->type == ShapeType::Circle) {
    ball = &body1;
  }
  if (flipper != nullptr && ball != nullptr) {
    // A struck ball moving up is not held back by the flipper that struck
    // it.
    if (ball->lastHitFlipper == flipper && ball->linearVelocityY < 0) disabled = true;
    // Nor is a ball that leaves the striking face faster than the face
    // moves.
    Body* pivot = flipper->flipper;
    if (pivot != nullptr) {
      // The face normals come from the first shape of the pivot body if that is a flipper, and
      // otherwise from this contact's own flipper shape.
      const ShapeFlipper* face = pivot->_shapeList != nullptr && isFlipper(*pivot->_shapeList)
                                     ? static_cast<const ShapeFlipper*>(pivot->_shapeList)
                                     : static_cast<const ShapeFlipper*>(isFlipper(*shape2) ? shape2 : shape1);
      const double dx = ball->x - pivot->x;
      const double dy = ball->y - pivot->y;
      const double w = pivot->angularVelocity;
      // The ball's velocity relative to the face's surface velocity
      // (-w dy, w dx) at the ball's centre.
      const double wx = ball->linearVelocityX - (-w * dy);
      const double wy = ball->linearVelocityY - w * dx;
      // Projects the relative velocity on the lower normal for a left flipper and on the upper
      // normal for a right one. For example, with w = -3 and the ball at dx = 2, dy = 0, the face
      // moves at (0, -6); a ball with that same velocity gives p = 0 and stays enabled.
      const double p = flipper->left ? wx * face->lowerNormalX + wy * face->lowerNormalY
                                     : wx * face->upperNormalX + wy * face->upperNormalY;
      if (p > 1) disabled = true;
    }
  }

  if (numContactInfo > 0) {
    // Bit 1 stands for contactPoint1 and bit 2 for contactPoint2. A disabled contact skips the
    // matching, so its points are initialized anew and carry no impulses over.
    std::int32_t matched = 0;
    if (!disabled) {
      matched |= updateContactPoint(contactInfo1);
      if (numContactInfo == 2) matched |= updateContactPoint(contactInfo2);
    }
    auto initFrom = [&](const ContactInfo& info) {
      if (info.id == -1) return;
      // A new info takes the first slot that no info has claimed: if one info refreshed point 2,
      // `matched` is 2 and the other goes into point 1.
      if ((matched & 1) == 0) {
        contactPoint1.init(*shape1, *shape2, info.x, info.y, info.nx, info.ny, info.overlap, disabled);
        matched |= 1;
      } else if ((matched & 2) == 0) {
        contactPoint2.init(*shape1, *shape2, info.x, info.y, info.nx, info.ny, info.overlap, disabled);
        matched |= 2;
      }
    };
    initFrom(contactInfo1);
    if (numContactInfo == 2) initFrom(contactInfo2);

    // hitByFlipper holds until touching ends, so a strike registers once per touch, even if the
    // flipper keeps rising for several steps. It can also register on a later step, when a resting
    // flipper starts to rise under a touching ball.
    if (!disabled && !hitByFlipper) {
      if (vavuzav::Flipper* f = flipperOf(*shape1); isRising(f)) {
        hitByFlipper = true;
        setHitFlipperData(body2, *f);
      } else if (vavuzav::Flipper* g = flipperOf(*shape2); isRising(g)) {
        hitByFlipper = true;
        setHitFlipperData(body1, *g);
      }
    }
    if (!disabled && (body1.limitReflectionVelocity || body2.limitReflectionVelocity)) {
      requestReflectionAdjustment = true;
    }
  }

  const std::int32_t oldCount = numContactPoints;
  numContactPoints = numContactInfo;
  // Only the change between no points and some points counts. Going from one point to two raises
  // no counter and fires no event.
  if (oldCount == 0 && numContactPoints > 0) {
    ++shape1->contactCount;
    ++shape2->contactCount;
    ++body1.contactCount;
    ++body2.contactCount;
    events.onBeginShapeContact(*shape1, *shape2, *this);
    // The body event fires just for the first touching contact of the body pair; further shape
    // pairs between the same bodies report only the shape event.
    if (numOtherContacts() == 0) events.onBeginBodyContact(body1, body2, *this);
  } else if (oldCount > 0 && numContactPoints == 0) {
    endTouching(events);
  }
}

// Reached from updateContactPoints with the count already at zero and from detach with it still
// positive, so nothing here may rely on numContactPoints.
void Contact::endTouching(util::ContactEventManager& events) {
  Body& body1 = *shape1->parent;
  Body& body2 = *shape2->parent;
  --shape1->contactCount;
  --shape2->contactCount;
  --body1.contactCount;
  --body2.contactCount;
  events.onEndShapeContact(*shape1, *shape2, *this);
  if (numOtherContacts() == 0) {
    events.onEndBodyContact(body1, body2, *this);
  } else if (Contact* other = otherTouchingContact(); other != nullptr) {
    // The body pair still touches through another contact: its entry must
    // not keep this record, which the pool may hand to another pair.
    events.handOverBodyContact(body1, body2, *this, *other);
  }

  if (hitByFlipper) {
    const bool flipperFirst = isFlipper(*shape1);
    vavuzav::Flipper* f = flipperFirst ? flipperOf(*shape1) : flipperOf(*shape2);
    Body& struck = flipperFirst ? body2 : body1;
    // The ball forgets the flipper only if it is still the last one recorded; a strike by another
    // flipper in the meantime is kept.
    if (struck.lastHitFlipper == f) struck.lastHitFlipper = nullptr;
    hitByFlipper = false;
  }

  if (requestReflectionAdjustment) {
    const double u1x = body1.linearVelocityX;
    const double u1y = body1.linearVelocityY;
    const double u2x = body2.linearVelocityX;
    const double u2y = body2.linearVelocityY;
    // The limits act crosswise: a body with limitReflectionVelocity caps the speed of the other
    // body, not its own.
    if (body1.limitReflectionVelocity) capSpeed(body2, u2x, u2y, body1.maxReflectionVelocity);
    if (body2.limitReflectionVelocity) capSpeed(body1, u1x, u1y, body2.maxReflectionVelocity);
  }
}

// Clearing the request first makes the adjustment run once per strike, while hitByFlipper may stay
// set for many steps.
void Contact::afterStep() {
  if (!requestAdjustment) return;
  requestAdjustment = false;
  if (isFlipper(*shape1)) {
    if (vavuzav::Flipper* f = flipperOf(*shape1); f != nullptr) adjustFlipperReflection(*shape2->parent, *f, false);
  } else if (vavuzav::Flipper* f = flipperOf(*shape2); f != nullptr) {
    adjustFlipperReflection(*shape1->parent, *f, true);
  }
}

// Stores where the ball was when struck and requests the adjustment; the ball's own hitByFlipper
// flag is raised later, in adjustFlipperReflection.
void Contact::setHitFlipperData(Body& ball, vavuzav::Flipper& flipper) noexcept {
  ball.flipperHitPositionX = ball.x;
  ball.flipperHitPositionY = ball.y;
  ball.lastHitFlipper = &flipper;
  requestAdjustment = true;
}

void Contact::adjustFlipperReflection(Body& ball, vavuzav::Flipper& flipper, bool flipperIsShape2) {
  ball.hitByFlipper = true;
  ball.lastHitFlipper = &flipper;
  vavuzav::IFlipperAdjuster* adjuster = flipper.adjuster;
  // Without an adjuster the ball keeps its solved velocity but is already marked as hit.
  if (adjuster == nullptr) return;
  double vx = ball.linearVelocityX;
  double vy = ball.linearVelocityY;
  const Body& pivot = *flipper.flipper;
  const vavuzav::FlipperAdjustment a = adjuster->interpolateData(ball.x - pivot.x, ball.y - pivot.y, flipper);
  // From the flipper toward the ball.
  double nx = contactPoint1.nx;
  double ny = contactPoint1.ny;
  // The point's normal runs from shape1 to shape2, so it is flipped when the flipper is shape2.
  if (flipperIsShape2) {
    nx = -nx;
    ny = -ny;
  }
  double s = vx * nx + vy * ny;
  // The normal part of the velocity becomes part * scale + offset, and the tangential part stays.
  // With v = (0, -10), n = (0, -1), scale 0.5 and offset 1, the part is 10, s becomes -4 and v
  // becomes (0, -6).
  s = s * (a.velocityAdjustmentScale - 1) + a.velocityAdjustmentOffset;
  vx = vx + s * nx;
  vy = vy + s * ny;
  // Right flippers use the mirrored angle.
  const double target = flipper.left ? a.targetAngle : -a.targetAngle;
  // 0 for motion toward -y, positive toward -x; blended without wrapping.
  const double angle = MathFixed::atan2(-vx, -vy);
  // A coefficient of 0 keeps the direction and 1 takes the target; the speed is unchanged. For v =
  // (-3, 0) the angle is a quarter turn, and target 0 with coefficient 0.5 gives about (-2.12,
  // -2.12).
  const double blended = angle + (target - angle) * a.angleAdjustmentCoefficient;
  const double speed = MathFixed::sqrt(vx * vx + vy * vy);
  ball.linearVelocityX = -speed * MathFixed::sin(blended);
  ball.linearVelocityY = -speed * MathFixed::cos(blended);
}

void Contact::detach(util::ContactEventManager& events) {
  // Must come before the links go: endTouching searches the shapes' contact lists for other
  // contacts of the body pair.
  if (numContactPoints > 0) endTouching(events);
  link1.detach(*shape1);
  link2.detach(*shape2);
  link1.theOtherShape = nullptr;
  link2.theOtherShape = nullptr;
}

void Contact::dispose() noexcept { physics::common::clearForPool(*this); }

}  // namespace physics::dynamics::constraint::contact
