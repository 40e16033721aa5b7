#pragma once
// How the circle detectors write their one contact point. The normal points
// from the circle toward the other shape; a flipped pair (the circle given
// second) gets it reversed, so that it always points from the first shape
// to the second.
#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::collision::narrowphase {

inline void setOneContact(dynamics::constraint::contact::Contact& contact, double px, double py, double nx, double ny,
                          double depth, bool flipped) {
  if (flipped) {
    contact.contactInfo1.set(px, py, -nx, -ny, depth);
  } else {
    contact.contactInfo1.set(px, py, nx, ny, depth);
  }
  contact.numContactInfo = 1;
}

// At the other shape's point (qx, qy) nearest the circle's centre:
// (vx, vy) is that point minus the centre, d > 0 its length.
inline void setClosestPointContact(dynamics::constraint::contact::Contact& contact, double qx, double qy, double vx,
                                   double vy, double d, double radius, bool flipped) {
  const double inv = 1 / d;
  const double nx = vx * inv;
  const double ny = vy * inv;
  setOneContact(contact, qx, qy, nx, ny, radius - d, flipped);
}

}  // namespace physics::collision::narrowphase
