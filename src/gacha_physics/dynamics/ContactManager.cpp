/*
 * Carries each contact from the pair that creates it to the pool that takes it back. `records_`
 * owns the contacts, while the live list and the pool both chain them through `next`, so a contact
 * can be in only one of the two. `newContact` stays set from `addNewPair` until the first
 * `updateContacts` or `CCD` pass, whichever comes first.
 */
#include "gacha_physics/dynamics/ContactManager.hpp"

#include "gacha_physics/collision/broadphase/BroadPhase.hpp"
#include "gacha_physics/collision/broadphase/Pair.hpp"
#include "gacha_physics/collision/narrowphase/NarrowPhase.hpp"
#include "gacha_physics/collision/shape/Shape.hpp"
#include "lang/TextError.hpp"
#include "physics/common/IntrusiveList.hpp"
#include "physics/common/RecordPool.hpp"

namespace gacha_physics::dynamics {

using physics::common::linkLast;
using physics::common::unlinkFrom;

// Goes round `destroy`, so no ends of touches are reported.
ContactManager::~ContactManager() {
  for (Contact* c = contacts; c != nullptr; c = c->next) {
    c->link1.detach(*c->shape1);
    c->link2.detach(*c->shape2);
  }
}

void ContactManager::addNewPair(collision::broadphase::Pair& pair) {
  // Searching one shape's links is enough, since a contact is linked into both of its shapes.
  for (const constraint::contact::ContactLink* l = pair.shape1->contactLink; l != nullptr; l = l->next) {
    if (l->theOtherShape == pair.shape2) return;
  }
  Contact* c = physics::common::popPooled<&Contact::next>(unusedContacts);
  if (c == nullptr) {
    records_.push_back(std::make_unique<Contact>());
    c = records_.back().get();
  }
  c->prev = nullptr;
  c->newContact = true;
  c->shape1 = pair.shape1;
  c->shape2 = pair.shape2;
  c->attach();
  linkLast<&Contact::prev, &Contact::next>(contacts, lastContact, *c);
  ++numContacts;
}

void ContactManager::updateContacts(collision::broadphase::BroadPhase& broadPhase,
                                    collision::narrowphase::NarrowPhase& narrowPhase) {
  // Has to come before the loop, whose `updateContactPoints` calls report into the same event
  // manager.
  contactEventManager.update();
  for (Contact* c = contacts; c != nullptr;) {
    // Read beforehand, because `destroy` reuses `next` to chain the contact into the pool.
    Contact* const following = c->next;
    if (!c->isAvailable()) throw lang::TextError("Internal Error");
    if (!c->newContact &&
        (!c->shape1->aabb.overlaps(c->shape2->aabb) || !broadPhase.doesCollide(*c->shape1, *c->shape2))) {
      destroy(*c);
    } else {
      narrowPhase.detect(*c);
      c->updateContactPoints(contactEventManager);
      c->newContact = false;
    }
    c = following;
  }
}

void ContactManager::CCD(collision::narrowphase::NarrowPhase& narrowPhase) {
  for (Contact* c = contacts; c != nullptr; c = c->next) {
    // Contacts that already have points are skipped unless they are new, as those made between
    // `updateContacts` and this pass are.
    if (c->useCCD && (c->newContact || c->numContactPoints == 0)) narrowPhase.CCD(*c);
    // Cleared even where no test ran, so the next `updateContacts` may drop the contact.
    c->newContact = false;
  }
}

void ContactManager::afterStep() {
  for (Contact* c = contacts; c != nullptr; c = c->next) c->afterStep();
}

void ContactManager::onShapeRemoved(Shape& shape) {
  for (constraint::contact::ContactLink* l = shape.contactLink; l != nullptr;) {
    constraint::contact::ContactLink* const following = l->next;
    destroy(*l->contact);
    l = following;
  }
}

// Unlinking has to come before pooling, which overwrites `next`.
void ContactManager::destroy(Contact& c) {
  c.detach(contactEventManager);
  unlinkFrom<&Contact::prev, &Contact::next>(contacts, lastContact, c);
  c.dispose();
  physics::common::pushPooled<&Contact::next>(unusedContacts, c);
  --numContacts;
}

}  // namespace gacha_physics::dynamics
