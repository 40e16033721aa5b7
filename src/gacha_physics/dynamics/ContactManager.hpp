#pragma once
// One contact for each unordered pair of shapes that the broad phase has
// reported and that has not been dropped since, in a list in order of
// creation; released contacts go to a pool and are reused, never freed
// while the manager lives. Once per step it drops the contacts whose boxes
// parted or whose pair the filter now refuses (never in the pass that made
// them), runs the narrow phase on the others and turns the infos into
// contact points and events.
#include <cstdint>
#include <memory>
#include <vector>

#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"
#include "gacha_physics/util/ContactEventManager.hpp"

namespace gacha_physics::collision::broadphase {
class BroadPhase;
struct Pair;
}  // namespace gacha_physics::collision::broadphase
namespace gacha_physics::collision::narrowphase {
class NarrowPhase;
}

namespace gacha_physics::dynamics {

class ContactManager {
 public:
  using Contact = constraint::contact::Contact;
  using Shape = collision::shape::Shape;

  ContactManager() = default;
  ContactManager(const ContactManager&) = delete;
  ContactManager& operator=(const ContactManager&) = delete;
  // Takes every live contact's links out of its shapes, so that shapes that
  // outlive the manager point at nothing of it.
  ~ContactManager();

  // Makes a contact of the pair unless its shapes have one, in either order.
  void addNewPair(collision::broadphase::Pair& pair);
  // Fails with "Internal Error" at a contact whose shape has no body; the
  // contacts before it are updated for the step.
  void updateContacts(collision::broadphase::BroadPhase& broadPhase,
                      collision::narrowphase::NarrowPhase& narrowPhase);
  void CCD(collision::narrowphase::NarrowPhase& narrowPhase);
  void afterStep();
  // Destroys every contact of the shape, ending the touches that are on.
  void onShapeRemoved(Shape& shape);

  Contact* contacts = nullptr;
  Contact* lastContact = nullptr;
  Contact* unusedContacts = nullptr;
  std::int32_t numContacts = 0;
  util::ContactEventManager contactEventManager;

 private:
  void destroy(Contact& contact);

  std::vector<std::unique_ptr<Contact>> records_;
};

}  // namespace gacha_physics::dynamics
