#pragma once
// A contact's entry in the contact list of one of its shapes, for both
// engines (Derived names the engine's link type): the head of the list is
// the shape's `contactLink`, a link is pushed at the front and leaves from
// wherever it stands, and while attached it names the pair's other shape.
#include "physics/common/IntrusiveList.hpp"

namespace physics::common {

template <class Derived, class Contact, class Shape>
class ContactLinkRecord {
 public:
  explicit ContactLinkRecord(Contact* owner) noexcept : contact(owner) {}
  ContactLinkRecord(const ContactLinkRecord&) = delete;
  ContactLinkRecord& operator=(const ContactLinkRecord&) = delete;

  // Becomes the head of the shape's list.
  void attach(Shape& shape) noexcept { linkFirst<&Derived::prev, &Derived::next>(shape.contactLink, self()); }
  // Leaves the shape's list wherever it stands.
  void detach(Shape& shape) noexcept {
    unlinkFromHeadList<&Derived::prev, &Derived::next>(shape.contactLink, self());
  }

  Contact* const contact;
  Shape* theOtherShape = nullptr;
  Derived* prev = nullptr;
  Derived* next = nullptr;

 private:
  Derived& self() noexcept { return static_cast<Derived&>(*this); }
};

}  // namespace physics::common
