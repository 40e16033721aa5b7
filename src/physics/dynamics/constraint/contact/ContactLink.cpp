#include "physics/dynamics/constraint/contact/ContactLink.hpp"

#include "physics/collision/shape/Shape.hpp"

namespace physics::dynamics::constraint::contact {

void ContactLink::attach(collision::shape::Shape& shape) noexcept {
  if (shape.contactLink != nullptr) {
    shape.contactLink->prev = this;
    next = shape.contactLink;
  }
  shape.contactLink = this;
}

void ContactLink::detach(collision::shape::Shape& shape) noexcept {
  if (prev != nullptr) prev->next = next;
  if (next != nullptr) next->prev = prev;
  if (shape.contactLink == this) shape.contactLink = next;
  prev = nullptr;
  next = nullptr;
}

}  // namespace physics::dynamics::constraint::contact
