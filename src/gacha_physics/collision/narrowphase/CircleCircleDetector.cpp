#include "gacha_physics/collision/narrowphase/CircleCircleDetector.hpp"

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/common/CircleGeometry.hpp"
#include "physics/common/SweptCircle.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::collision::narrowphase {

namespace {
using MathCompat = ::vavuzav::common::math::MathCompat;
using shape::ShapeCircle;
}  // namespace

// Unlike the battle engine's, the square root is not cut to six decimals,
// so a positive square distance never gives a zero distance.
void CircleCircleDetector::detect(Shape& shape1, Shape& shape2, Contact& contact) {
  contact.numContactInfo = 0;
  const auto& a = static_cast<const ShapeCircle&>(shape1);
  const auto& b = static_cast<const ShapeCircle&>(shape2);
  const auto [dx, dy, q] = physics::common::centreOffset(a, b);
  const double r = a.radius + b.radius;
  if (!(q < r * r)) return;
  const double dist = MathCompat::sqrt(q);
  const double inv = 1 / dist;
  const double nx = dx * inv;
  const double ny = dy * inv;
  ContactInfo& info = contact.contactInfo1;
  info.x = ((a.x + a.radius * nx) + (b.x - b.radius * nx)) / 2;
  info.y = ((a.y + a.radius * ny) + (b.y - b.radius * ny)) / 2;
  info.nx = nx;
  info.ny = ny;
  info.overlap = r - dist;
  info.id = 0;
  contact.numContactInfo = 1;
}

// The direction of the relative motion is the motion divided by its
// length here, not multiplied by the inverse as in the battle engine.
void CircleCircleDetector::CCD(Shape& shape1, Shape& shape2) {
  const auto& a = static_cast<const ShapeCircle&>(shape1);
  const auto& b = static_cast<const ShapeCircle&>(shape2);
  const double r = a.radius + b.radius;
  const double mx = (b.sweep.x2 - b.sweep.x1) - (a.sweep.x2 - a.sweep.x1);
  const double my = (b.sweep.y2 - b.sweep.y1) - (a.sweep.y2 - a.sweep.y1);
  const double length = MathCompat::sqrt(mx * mx + my * my);
  if (length < 0.00001) return;
  const double t = physics::common::firstTouchOfPoint<&MathCompat::sqrt>(a.sweep.x1 - b.sweep.x1, a.sweep.y1 - b.sweep.y1,
                                                                         mx / length, my / length, r);
  if (0 < t && t < length) {
    const double ratio = (t + CCD_SLOP) / length;
    lowerStepRatio(a.parent, ratio);
    lowerStepRatio(b.parent, ratio);
  }
}

}  // namespace gacha_physics::collision::narrowphase
