#pragma once
// What the rectangle and sector detectors share: the contact written from
// the distance query's closest points, or from a penetration normal and
// depth, on the circle's surface.
#include "physics/collision/narrowphase/CircleContact.hpp"
#include "physics/collision/narrowphase/Distance.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::collision::narrowphase::convex {

// Normal (nx, ny) from the circle toward the shape; overlap as given.
inline void write(dynamics::constraint::contact::Contact& contact, const shape::ShapeCircle& c, double nx, double ny,
                  double overlap, bool flipped) {
  const double px = c.x + nx * c.radius;
  const double py = c.y + ny * c.radius;
  setOneContact(contact, px, py, nx, ny, overlap, flipped);
}

// The distance query from the circle's centre to the shape's core at its
// present pose.
inline Distance::Result centreDistance(const shape::ShapeCircle& c, const shape::Shape& s) {
  return Distance::gjk(c.x, c.y, c.x, c.y, s, Distance::Pose::Present, s.x, s.y);
}

// The contact of a circle clear of the core at the query's distance d
// (0 < d < radius), from its closest points.
inline void writeFromClosestPoints(dynamics::constraint::contact::Contact& contact, const shape::ShapeCircle& c,
                                   const Distance::Result& q, bool flipped) {
  const double d = q.distance;
  const double inv = 1 / d;
  write(contact, c, (q.onCore.x - q.onSegment.x) * inv, (q.onCore.y - q.onSegment.y) * inv, c.radius - d, flipped);
}

}  // namespace physics::collision::narrowphase::convex
