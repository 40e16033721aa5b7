/*
 * Puts a contact's link at the head of a shape's contact list and takes it out again; detach must
 * get the shape that attach was given.
 */
#include "gacha_physics/dynamics/constraint/contact/ContactLink.hpp"

#include "gacha_physics/collision/shape/Shape.hpp"
#include "physics/common/IntrusiveList.hpp"

namespace gacha_physics::dynamics::constraint::contact {

void ContactLink::attach(collision::shape::Shape& shape) noexcept {
  physics::common::linkFirst<&ContactLink::prev, &ContactLink::next>(shape.contactLink, *this);
}

void ContactLink::detach(collision::shape::Shape& shape) noexcept {
  physics::common::unlinkFromHeadList<&ContactLink::prev, &ContactLink::next>(shape.contactLink, *this);
}

}  // namespace gacha_physics::dynamics::constraint::contact
