/*
 * Carries each contact from reported pair to recycled record. A new pair is linked to both shapes
 * and to the end of the world list, and the contact update then either refreshes it or destroys
 * it. The `newContact` flag ties the passes together: it spares a fresh contact the separation
 * test once and makes it eligible for the swept test. Destroyed records go to the pool through the
 * same `next` field that threads the live list.
 */
#include "physics/dynamics/ContactManager.hpp"

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/BroadPhase.hpp"
#include "physics/collision/broadphase/Pair.hpp"
#include "physics/collision/narrowphase/NarrowPhase.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/common/IntrusiveList.hpp"
#include "physics/common/RecordPool.hpp"

namespace physics::dynamics {

using constraint::contact::ContactLink;

ContactManager::~ContactManager() {
  for (Contact* c = contacts; c != nullptr; c = c->next) {
    c->link1.detach(*c->shape1);
    c->link2.detach(*c->shape2);
  }
}

void ContactManager::addNewPair(collision::broadphase::Pair& pair) {
  // One shape's list is enough, since a live contact is linked from both its shapes; this also
  // catches the pair reported in swapped order.
  for (const ContactLink* l = pair.shape1->contactLink; l != nullptr; l = l->next) {
    if (l->theOtherShape == pair.shape2) return;
  }
  Contact* c = common::popPooled<&Contact::next>(unusedContacts);
  if (c != nullptr) {
    c->prev = nullptr;
  } else {
    records_.push_back(std::make_unique<Contact>());
    c = records_.back().get();
  }
  c->newContact = true;
  c->shape1 = pair.shape1;
  c->shape2 = pair.shape2;
  c->attach();
  common::linkLast<&Contact::prev, &Contact::next>(contacts, lastContact, *c);
  ++numContacts;
}

void ContactManager::updateContacts(collision::broadphase::BroadPhase& broadPhase,
                                    collision::narrowphase::NarrowPhase& narrowPhase) {
  contactEventManager.update();
  for (Contact* c = contacts; c != nullptr;) {
    // Read first, because `destroy` reuses `c->next` for the pool.
    Contact* const next = c->next;
    if (!c->isAvailable()) throw lang::TextError("Internal Error");
    if (!c->newContact &&
        (!c->shape1->aabb.overlapsStrictly(c->shape2->aabb) || !broadPhase.doesCollide(*c->shape1, *c->shape2))) {
      destroy(*c);
    } else {
      narrowPhase.detect(*c);
      c->updateContactPoints(contactEventManager);
      c->newContact = false;
    }
    c = next;
  }
}

void ContactManager::destroy(Contact& c) {
  c.detach(contactEventManager);
  // Must precede the pooling, which overwrites the `next` that unlinking needs.
  common::unlinkFrom<&Contact::prev, &Contact::next>(contacts, lastContact, c);
  c.dispose();
  common::pushPooled<&Contact::next>(unusedContacts, c);
  --numContacts;
}

void ContactManager::onShapeRemoved(Shape& shape) {
  for (ContactLink* l = shape.contactLink; l != nullptr;) {
    ContactLink* const next = l->next;
    destroy(*l->contact);
    l = next;
  }
}

void ContactManager::afterStep() {
  for (Contact* c = contacts; c != nullptr; c = c->next) c->afterStep();
}

void ContactManager::CCD(collision::narrowphase::NarrowPhase& narrowPhase) {
  for (Contact* c = contacts; c != nullptr; c = c->next) {
    if (c->useCCD && (c->newContact || c->numContactPoints == 0)) narrowPhase.CCD(*c);
  }
  // Contacts made by the swept pair search lose the flag here too, so the next update drops them
  // if their boxes no longer overlap.
  for (Contact* c = contacts; c != nullptr; c = c->next) c->newContact = false;
}

}  // namespace physics::dynamics
