#pragma once
// A contact's entry in the contact list of one of its shapes (the record
// both engines share, ContactLinkRecord).
#include "physics/common/ContactLinkRecord.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}

namespace gacha_physics::dynamics::constraint::contact {

class Contact;

class ContactLink : public physics::common::ContactLinkRecord<ContactLink, Contact, collision::shape::Shape> {
 public:
  using ContactLinkRecord::ContactLinkRecord;
};

}  // namespace gacha_physics::dynamics::constraint::contact
