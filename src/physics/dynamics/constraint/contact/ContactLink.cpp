/*
 * Puts a contact's link at the head of a shape's contact list and takes it out again; detach needs
 * the shape that was given to attach, because that shape holds the list head.
 */
#include "physics/dynamics/constraint/contact/ContactLink.hpp"

#include "physics/collision/shape/Shape.hpp"
#include "physics/common/IntrusiveList.hpp"

namespace physics::dynamics::constraint::contact {

void ContactLink::attach(collision::shape::Shape& shape) noexcept {
  common::linkFirst<&ContactLink::prev, &ContactLink::next>(shape.contactLink, *this);
}

void ContactLink::detach(collision::shape::Shape& shape) noexcept {
  common::unlinkFromHeadList<&ContactLink::prev, &ContactLink::next>(shape.contactLink, *this);
}

}  // namespace physics::dynamics::constraint::contact
