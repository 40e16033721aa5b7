#pragma once
// What both engines' contacts do alike when they return to their pool:
// the live-list links, the points' bodies, the point and info counts and
// the pair are cleared; the flags each engine keeps on purpose stay.
namespace physics::common {

template <class Contact>
void clearForPool(Contact& c) noexcept {
  c.prev = nullptr;
  c.next = nullptr;
  c.contactPoint1.b1 = nullptr;
  c.contactPoint1.b2 = nullptr;
  c.contactPoint2.b1 = nullptr;
  c.contactPoint2.b2 = nullptr;
  c.numContactInfo = 0;
  c.numContactPoints = 0;
  c.shape1 = nullptr;
  c.shape2 = nullptr;
}

}  // namespace physics::common
