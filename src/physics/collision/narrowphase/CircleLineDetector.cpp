/*
 * Tests a circle against a line segment, at the present pose for the contact and along the
 * circle's sweep for the step limit. The line is taken as fixed during the step, so only the
 * circle's body is slowed. `flipped` tells both methods which argument is the circle.
 */
#include "physics/collision/narrowphase/CircleLineDetector.hpp"

#include "physics/collision/narrowphase/CircleContact.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/common/CircleGeometry.hpp"
#include "physics/common/SweptCircle.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

namespace {
using MathFixed = ::vavuzav::common::math::MathFixed;
using shape::ShapeCircle;
using shape::ShapeLine;
}  // namespace

void CircleLineDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& line = static_cast<const ShapeLine&>(flipped ? shape1 : shape2);
  const auto [open, qx, qy, vx, vy, d2] = common::segmentNearest(c, line);
  if (open) return;
  // Both bounds are strict, so a circle that just touches the segment gives no contact.
  if (!(d2 > 0 && d2 < c.radius * c.radius)) return;
  const double d = MathFixed::sqrt(d2);
  // A centre on the segment gives no contact; so does one closer than the
  // square root can tell from it (its normal would be undefined).
  if (d == 0) return;
  // A centre at (0, 3) with radius 5 above a segment along y = 0 has its nearest point at (0, 0),
  // giving d = 3, a depth of 2 and, unflipped, the normal (0, -1).
  setClosestPointContact(contact, qx, qy, vx, vy, d, c.radius, flipped);
}

void CircleLineDetector::CCD(Shape& shape1, Shape& shape2) {
  auto& c = static_cast<ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& line = static_cast<const ShapeLine&>(flipped ? shape1 : shape2);
  const double r = c.radius;
  const double c1x = c.sweep.x1;
  const double c1y = c.sweep.y1;
  double ax = line.x1;
  double ay = line.y1;
  double bx = line.x2;
  double by = line.y2;
  // Swapping the ends turns a line with oneSide -1 into the opposite orientation, so the search
  // needs only a flag for whether both sides count.
  if (line.oneSide == -1) {
    ax = line.x2;
    ay = line.y2;
    bx = line.x1;
    by = line.y1;
  }
  const double mx = c.sweep.x2 - c1x;
  const double my = c.sweep.y2 - c1y;
  const double length = MathFixed::sqrt(mx * mx + my * my);
  if (length < 0.00001) return;
  const double inv = 1 / length;
  const double ux = mx * inv;
  const double uy = my * inv;

  const double best = common::firstTouchOfSegment<&MathFixed::sqrt>(c1x, c1y, ux, uy, length, r, ax, ay, bx, by,
                                                                    line.oneSide == 0);
  // A result of at least the path length leaves the step alone. With length 8 and best 2, the
  // circle may go just over a quarter of its step, the slop carrying it slightly past first touch.
  if (best < length) lowerStepRatio(c, (best + CCD_SLOP) / length);
}

}  // namespace physics::collision::narrowphase
