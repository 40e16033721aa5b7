/*
 * Computes the contact of two overlapping circles from their present centres, and separately
 * limits both bodies' steps from their sweeps, treating the pair as one point moving against a
 * circle of the summed radii.
 */
#include "physics/collision/narrowphase/CircleCircleDetector.hpp"

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/common/CircleGeometry.hpp"
#include "physics/common/SweptCircle.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

namespace {
using MathFixed = ::vavuzav::common::math::MathFixed;
using shape::ShapeCircle;
}  // namespace

void CircleCircleDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& a = static_cast<const ShapeCircle&>(shape1);
  const auto& b = static_cast<const ShapeCircle&>(shape2);
  auto [dx, dy, q] = common::centreOffset(a, b);
  const double r = a.radius + b.radius;
  // Circles that only touch give no contact, and neither do centres whose squared distance is
  // exactly 0.
  if (!(0 < q && q < r * r)) return;
  double d = MathFixed::sqrt(q);
  if (d == 0) {
    // Closer than the square root can tell apart: as good as coincident.
    dx = kCoincidentOffset;
    dy = 0;
    d = MathFixed::sqrt(1e-12);
  }
  const double inv = 1 / d;
  const double nx = dx * inv;
  const double ny = dy * inv;
  // Midpoint of the two surface points. With radii 3 and 2 and centres at x = 0 and x = 4, these
  // lie at 3 and 2, so px is 2.5 and the depth is 5 - 4 = 1.
  const double px = ((a.x + nx * a.radius) + (b.x - nx * b.radius)) * 0.5;
  const double py = ((a.y + ny * a.radius) + (b.y - ny * b.radius)) * 0.5;
  contact.contactInfo1.set(px, py, nx, ny, r - d);
  contact.numContactInfo = 1;
}

void CircleCircleDetector::CCD(Shape& shape1, Shape& shape2) {
  const auto& a = static_cast<const ShapeCircle&>(shape1);
  const auto& b = static_cast<const ShapeCircle&>(shape2);
  const double r = a.radius + b.radius;
  // b's motion relative to a.
  const double mx = (b.sweep.x2 - b.sweep.x1) - (a.sweep.x2 - a.sweep.x1);
  const double my = (b.sweep.y2 - b.sweep.y1) - (a.sweep.y2 - a.sweep.y1);
  const double length = MathFixed::sqrt(mx * mx + my * my);
  // Circles moving together have almost no relative motion, so there is no direction to normalise.
  if (length < 0.00001) return;
  const double inv = 1 / length;
  const double ux = mx * inv;
  const double uy = my * inv;
  const double wx = a.sweep.x1 - b.sweep.x1;
  const double wy = a.sweep.y1 - b.sweep.y1;
  // Distance along the relative motion at which the centres first come r
  // apart.
  const double t = common::firstTouchOfPoint<&MathFixed::sqrt>(wx, wy, ux, uy, r);
  if (0 < t && t < length) {
    // The fraction holds for both bodies because t is measured along their relative motion. If b
    // goes from x = 10 to 0 toward a resting at 0 with r = 5, t is 5 and the ratio is just over
    // one half; the added slop lets the circles overlap slightly.
    const double ratio = (t + CCD_SLOP) / length;
    lowerStepRatio(shape1, ratio);
    lowerStepRatio(shape2, ratio);
  }
}

}  // namespace physics::collision::narrowphase
