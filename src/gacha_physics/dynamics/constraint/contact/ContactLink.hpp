#pragma once
// A contact's entry in the contact list of one of its shapes (the head is
// the shape's `contactLink`); while attached it names the pair's other
// shape.
namespace gacha_physics::collision::shape {
class Shape;
}

namespace gacha_physics::dynamics::constraint::contact {

class Contact;

class ContactLink {
 public:
  explicit ContactLink(Contact* owner) noexcept : contact(owner) {}
  ContactLink(const ContactLink&) = delete;
  ContactLink& operator=(const ContactLink&) = delete;

  // Becomes the head of the shape's list.
  void attach(collision::shape::Shape& shape) noexcept;
  // Leaves the shape's list wherever it stands.
  void detach(collision::shape::Shape& shape) noexcept;

  Contact* const contact;
  collision::shape::Shape* theOtherShape = nullptr;
  ContactLink* prev = nullptr;
  ContactLink* next = nullptr;
};

}  // namespace gacha_physics::dynamics::constraint::contact
