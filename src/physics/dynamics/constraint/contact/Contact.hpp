#pragma once
// The state of one candidate pair of shapes, between detection and the
// solver: the infos the narrow phase writes, the two contact points they
// become, the pair's entries in its shapes' contact lists, the beginning and
// end of touching (counts and events), and what a rising flipper's strike
// leaves: the strike registered on the ball and the reflection adjustment
// applied after the solver.
//
// Records are owned and pooled by the contact manager and reused; each
// carries its two points, two infos and two links from construction.
#include <cstdint>

#include "physics/collision/narrowphase/ContactInfo.hpp"
#include "physics/dynamics/constraint/contact/ContactLink.hpp"
#include "physics/dynamics/constraint/contact/ContactPoint.hpp"

namespace physics::collision::shape {
class Shape;
}
namespace physics::dynamics {
class Body;
}
namespace physics::vavuzav {
class Flipper;
}
namespace physics::util {
class ContactEventManager;
}

namespace physics::dynamics::constraint::contact {

class Contact {
 public:
  using Shape = collision::shape::Shape;
  using ContactInfo = collision::narrowphase::ContactInfo;

  Contact() = default;
  Contact(const Contact&) = delete;
  Contact& operator=(const Contact&) = delete;

  // Links the contact into its two shapes' lists and takes `useCCD` from
  // them.
  void attach() noexcept;
  // The per-step update after detection: infos become points, touching
  // begins or ends, strikes register.
  void updateContactPoints(util::ContactEventManager& events);
  // Continues an existing point from the info: 1 or 2 names it, 0 none.
  std::int32_t updateContactPoint(ContactInfo& info);
  // Touching contacts between the same two bodies other than this one (each
  // counted from both sides; only zero or not matters).
  std::int32_t numOtherContacts() const noexcept;
  // One of the points carries a pushing normal impulse from the last solve.
  bool isColliding() const noexcept;
  // Both shapes still have a body.
  bool isAvailable() const noexcept;
  // Runs the reflection adjustment a strike asked for.
  void afterStep();
  void setHitFlipperData(Body& ball, vavuzav::Flipper& flipper) noexcept;
  // Bends the ball's solved velocity through the flipper's adjuster.
  void adjustFlipperReflection(Body& ball, vavuzav::Flipper& flipper, bool flipperIsShape2);
  // Ends touching if it touches, then leaves both shapes' lists.
  void detach(util::ContactEventManager& events);
  // Back to the pool: shapes, point bodies and counts cleared. The flipper
  // flags, `useCCD` and `requestReflectionAdjustment` stay.
  void dispose() noexcept;

  Shape* shape1 = nullptr;
  Shape* shape2 = nullptr;
  ContactInfo contactInfo1;
  ContactInfo contactInfo2;
  std::int32_t numContactInfo = 0;
  ContactPoint contactPoint1;
  ContactPoint contactPoint2;
  std::int32_t numContactPoints = 0;
  ContactLink link1{this};
  ContactLink link2{this};
  Contact* prev = nullptr;
  // Also chains the contact manager's pool.
  Contact* next = nullptr;
  bool newContact = false;
  bool useCCD = false;
  bool hitByFlipper = false;
  bool requestAdjustment = false;
  // Once set, never cleared, not even across reuse of the record.
  bool requestReflectionAdjustment = false;

 private:
  // Counts, end events, the strike's clean-up and the reflection cap.
  void endTouching(util::ContactEventManager& events);
  // The first touching contact between the same two bodies other than this
  // one, or none.
  Contact* otherTouchingContact() const noexcept;
};

}  // namespace physics::dynamics::constraint::contact
