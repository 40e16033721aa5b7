#include "physics/collision/narrowphase/CircleDonutDetector.hpp"

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

namespace {
using MathFixed = ::vavuzav::common::math::MathFixed;
}  // namespace

void CircleDonutDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const shape::ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& ring = static_cast<const shape::ShapeDonut&>(flipped ? shape1 : shape2);
  const double rc = c.radius;
  const double ri = ring.radius;
  const double ro = ri + ring.lineWidth;
  const double dx = ring.x - c.x;
  const double dy = ring.y - c.y;
  const double q = dx * dx + dy * dy;
  // The first bound squares the difference whatever its sign: a circle in
  // the hole short of the inner edge, or one larger than the hole whose
  // centre is within rc - ri of the ring's, does not touch.
  if (q <= (ri - rc) * (ri - rc) || q >= (ro + rc) * (ro + rc)) return;
  const double d = MathFixed::sqrt(q);
  // Centres closer than the square root can tell apart count as coincident,
  // which never touch.
  if (d == 0) return;
  const double inv = 1 / d;
  // From the circle toward the ring's centre.
  const double ux = dx * inv;
  const double uy = dy * inv;
  const double sign = flipped ? -1 : 1;
  if (d < (ri + ro) * 0.5) {
    const double px = ((c.x - ux * rc) + (ring.x - ux * ri)) * 0.5;
    const double py = ((c.y - uy * rc) + (ring.y - uy * ri)) * 0.5;
    contact.contactInfo1.set(px, py, -ux * sign, -uy * sign, d - (ri - rc));
  } else {
    const double px = ((c.x + ux * rc) + (ring.x - ux * ro)) * 0.5;
    const double py = ((c.y + uy * rc) + (ring.y - uy * ro)) * 0.5;
    contact.contactInfo1.set(px, py, ux * sign, uy * sign, ro + rc - d);
  }
  contact.numContactInfo = 1;
}

void CircleDonutDetector::CCD(Shape&, Shape&) {}

}  // namespace physics::collision::narrowphase
