#pragma once
// The live record of one unordered pair of shapes that the broad phase
// reported: the narrow phase's infos, the two contact points they become,
// the touch state that raises begin and end events, and the flipper
// handling of the pair (the hit, the re-aiming after it, the switched-off
// response while the ball leaves the flipper) and the reflection-speed
// limit when a touch ends. Pooled by the contact manager; its links, infos
// and points are made with it and reused for its whole life.
#include <cstdint>
#include <utility>

#include "gacha_physics/collision/narrowphase/ContactInfo.hpp"
#include "gacha_physics/dynamics/constraint/contact/ContactLink.hpp"
#include "gacha_physics/dynamics/constraint/contact/ContactPoint.hpp"

namespace gacha_physics::util {
class ContactEventManager;
}
namespace gacha_physics::vavuzav {
class Flipper;
}

namespace gacha_physics::dynamics::constraint::contact {

class Contact {
 public:
  using Shape = collision::shape::Shape;
  using ContactInfo = collision::narrowphase::ContactInfo;
  using ContactEventManager = util::ContactEventManager;

  Contact() = default;
  Contact(const Contact&) = delete;
  Contact& operator=(const Contact&) = delete;

  // Fixes useCCD from the shapes and pushes the links on the shapes' lists.
  void attach() noexcept;
  // Ends a touch that is on (counters, events, flipper and reflection
  // steps), then takes the links off the shapes.
  void detach(ContactEventManager& events);
  // Clears what ties the record to its pair, for the pool.
  void dispose() noexcept;
  bool isAvailable() const noexcept;
  // Turns the narrow phase's infos into contact points and raises the
  // touch's begin or end.
  void updateContactPoints(ContactEventManager& events);
  // 1 or 2 for the kept point the info refreshed (its id becomes -1), 0 for
  // none.
  std::int32_t updateContactPoint(ContactInfo& info);
  // Other contacts between the two bodies that have points, each counted
  // from both sides.
  std::int32_t numOtherContacts() const noexcept;
  void setHitFlipperData(Body& ball, vavuzav::Flipper& flipper) noexcept;
  void afterStep();
  void adjustFlipperReflection(Body& ball, vavuzav::Flipper& flipper, bool ballIsShape1);

  Shape* shape1 = nullptr;
  Shape* shape2 = nullptr;
  Contact* prev = nullptr;
  // Also chains the pool.
  Contact* next = nullptr;
  ContactLink link1{this};
  ContactLink link2{this};
  ContactInfo contactInfo1;
  ContactInfo contactInfo2;
  std::int32_t numContactInfo = 0;
  ContactPoint contactPoint1;
  ContactPoint contactPoint2;
  std::int32_t numContactPoints = 0;
  bool newContact = false;
  bool useCCD = false;
  bool hitByFlipper = false;
  bool requestAdjustment = false;
  // Once raised, never lowered (not by the end of a touch, the pool or
  // reuse): later pairs of the record limit reflection speed too.
  bool requestReflectionAdjustment = false;

 private:
  bool isDisabled() const noexcept;
  // The ball's body and the flipper of a pair whose first or second shape
  // is a flipper shape (the first if both are); no flipper otherwise.
  std::pair<Body*, vavuzav::Flipper*> ballAndFlipper() const noexcept;
  void beginTouch(ContactEventManager& events);
  void endTouch(ContactEventManager& events);
};

}  // namespace gacha_physics::dynamics::constraint::contact
