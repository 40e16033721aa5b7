/*
 * Clamps a circle's centre, seen in polar form about an arc, first in angle and then in radius to
 * find the nearest point of the arc's band. The distance to that point then decides whether the
 * one contact is written.
 */
#include "physics/collision/narrowphase/CircleWifiDetector.hpp"

#include <cmath>

#include "physics/collision/narrowphase/CircleContact.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeWifi.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

namespace {
using MathFixed = ::vavuzav::common::math::MathFixed;
// The plain double pi, not a six-decimal value.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = kPi * 2;
}  // namespace

double CircleWifiDetector::normalizedAngleDiff(double a, double b) noexcept {
  double d = (a - b) + kPi;
  // The first remainder keeps the sign of d, so a full turn is added and a second remainder taken
  // to reach [0, 2 pi). For a = 3 and b = -3, 9.1416 becomes 2.8584 and the result is -0.2832, not
  // 6.
  d = std::fmod(d, kTwoPi);
  d = d + kTwoPi;
  d = std::fmod(d, kTwoPi);
  return d - kPi;
}

void CircleWifiDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const shape::ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& arc = static_cast<const shape::ShapeWifi&>(flipped ? shape1 : shape2);
  const double r1 = arc.radius;
  const double r2 = arc.radius + arc.lineWidth;
  const double alpha = arc.openAngle;
  const double gx = c.x - arc.x;
  const double gy = c.y - arc.y;
  const double phi = MathFixed::atan2(gy, gx);
  double delta = normalizedAngleDiff(phi, arc.angle);
  // The opening reaches alpha to either side of arc.angle, so the band spans twice that.
  if (delta < -alpha) {
    delta = -alpha;
  } else if (delta > alpha) {
    delta = alpha;
  }
  const double theta = arc.angle + delta;
  const double ct = MathFixed::cos(theta);
  const double st = MathFixed::sin(theta);
  // Projection onto the clamped direction; it is negative for a centre behind the arc, which then
  // lands on the inner radius.
  double rho = ct * gx + st * gy;
  if (rho > r2) {
    rho = r2;
  } else if (rho < r1) {
    rho = r1;
  }
  const double qx = arc.x + rho * ct;
  const double qy = arc.y + rho * st;
  const double vx = qx - c.x;
  const double vy = qy - c.y;
  const double d2 = vx * vx + vy * vy;
  if (d2 < 0.000001) {
    // The centre lies within the band itself: a contact without depth and
    // with a fixed normal, the same in either order.
    contact.contactInfo1.set(c.x, c.y, 1, 0, 0);
    contact.numContactInfo = 1;
    return;
  }
  // Strict, so a circle that just reaches the band leaves the count at 0.
  if (!(d2 < c.radius * c.radius)) return;
  const double d = MathFixed::sqrt(d2);
  setClosestPointContact(contact, qx, qy, vx, vy, d, c.radius, flipped);
}

// Must stay overridden, since the base version throws.
void CircleWifiDetector::CCD(Shape&, Shape&) {}

}  // namespace physics::collision::narrowphase
