#pragma once
// The live contacts of one world: one contact for every pair of shapes the
// broad phase found overlapping that has not parted since. It makes a
// contact when a pair is reported, runs the narrow phase and the contact
// update on every contact each step, destroys contacts whose shapes parted
// or left the world, and reuses destroyed records from a pool (the record
// destroyed last is reused first). It also runs the step's flipper
// reflection pass and continuous-collision pass, and owns the contact event
// manager.
//
// Contacts are kept in the order of creation, which within one pair search
// is the broad phase's order; the solver order is built from it.
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/collision/broadphase/IContactManager.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/util/ContactEventManager.hpp"

namespace physics::collision::broadphase {
class BroadPhase;
}
namespace physics::collision::narrowphase {
class NarrowPhase;
}

namespace physics::dynamics {

class ContactManager final : public collision::broadphase::IContactManager {
 public:
  using Contact = constraint::contact::Contact;
  using Shape = collision::shape::Shape;

  ContactManager() = default;
  // Live contacts leave their shapes' lists, so no shape keeps a link into
  // a freed record.
  ~ContactManager() override;
  ContactManager(const ContactManager&) = delete;
  ContactManager& operator=(const ContactManager&) = delete;

  // Makes a contact for the pair unless its shapes already have one.
  void addNewPair(collision::broadphase::Pair& pair) override;
  // The contact update of a step. Throws "Internal Error" at a contact one
  // of whose shapes has lost its body; the contacts before it are updated.
  void updateContacts(collision::broadphase::BroadPhase& broadPhase, collision::narrowphase::NarrowPhase& narrowPhase);
  // Destroys every contact of a shape that leaves the world (its end events
  // land in the current window).
  void onShapeRemoved(Shape& shape);
  // Applies the reflection adjustments requested during the contact update.
  void afterStep();
  // The swept tests of the contacts made for continuous collision that are
  // new or have no contact points; then no contact is new.
  void CCD(collision::narrowphase::NarrowPhase& narrowPhase);

  Contact* contacts = nullptr;
  Contact* lastContact = nullptr;
  std::int32_t numContacts = 0;
  Contact* unusedContacts = nullptr;
  util::ContactEventManager contactEventManager;

 private:
  void destroy(Contact& contact);

  // Every record ever made; the lists above thread through them.
  std::vector<std::unique_ptr<Contact>> records_;
};

}  // namespace physics::dynamics
