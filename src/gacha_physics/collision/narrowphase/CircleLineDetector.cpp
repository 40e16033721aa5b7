#include "gacha_physics/collision/narrowphase/CircleLineDetector.hpp"

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/common/CircleGeometry.hpp"
#include "physics/common/SweptCircle.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::collision::narrowphase {

namespace {
using MathCompat = ::vavuzav::common::math::MathCompat;
using shape::ShapeCircle;
using shape::ShapeLine;
}  // namespace

void CircleLineDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& line = static_cast<const ShapeLine&>(flipped ? shape1 : shape2);
  const auto [open, qx, qy, wx, wy, q] = physics::common::segmentNearest(c, line);
  if (open) return;
  if (!(q < c.radius * c.radius)) return;
  double nx;
  double ny;
  const double dist = MathCompat::sqrt(q);
  if (dist > 0) {
    const double inv = 1 / dist;
    nx = wx * inv;
    ny = wy * inv;
  } else {
    // A centre on the segment: the normal is the segment's own, turned so
    // that the circle is pushed out on a face that collides (for a
    // one-sided line, the face where the cross product is not positive).
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double length = MathCompat::sqrt(dx * dx + dy * dy);
    const double sign = line.oneSide == -1 ? -1 : 1;
    nx = -dy / length * sign;
    ny = dx / length * sign;
  }
  ContactInfo& info = contact.contactInfo1;
  info.x = qx;
  info.y = qy;
  info.nx = flipped ? -nx : nx;
  info.ny = flipped ? -ny : ny;
  info.overlap = c.radius - dist;
  info.id = 0;
  contact.numContactInfo = 1;
}

// The direction of the motion is the motion divided by its length here,
// not multiplied by the inverse as in the battle engine.
void CircleLineDetector::CCD(Shape& shape1, Shape& shape2) {
  const auto& c = static_cast<const ShapeCircle&>(flipped ? shape2 : shape1);
  const auto& line = static_cast<const ShapeLine&>(flipped ? shape1 : shape2);
  const bool reversed = line.oneSide == -1;
  const double mx = c.sweep.x2 - c.sweep.x1;
  const double my = c.sweep.y2 - c.sweep.y1;
  const double length = MathCompat::sqrt(mx * mx + my * my);
  if (length < 0.00001) return;
  const double tmin = physics::common::firstTouchOfSegment<&MathCompat::sqrt>(
      c.sweep.x1, c.sweep.y1, mx / length, my / length, length, c.radius, reversed ? line.x2 : line.x1,
      reversed ? line.y2 : line.y1, reversed ? line.x1 : line.x2, reversed ? line.y1 : line.y2, line.oneSide == 0);
  if (tmin < length) lowerStepRatio(c.parent, (tmin + CCD_SLOP) / length);
}

}  // namespace gacha_physics::collision::narrowphase
