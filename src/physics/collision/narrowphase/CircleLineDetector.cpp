#include "physics/collision/narrowphase/CircleLineDetector.hpp"

#include "physics/collision/narrowphase/CircleContact.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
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
  const double ex = line.x2 - line.x1;
  const double ey = line.y2 - line.y1;
  const double wx = c.x - line.x1;
  const double wy = c.y - line.y1;
  // A one-sided line ignores centres on its open side, however deep.
  const double side = ex * wy - ey * wx;
  if (side * line.oneSide > 0) return;
  double t = (wx * ex + wy * ey) / (ex * ex + ey * ey);
  if (t < 0) {
    t = 0;
  } else if (t > 1) {
    t = 1;
  }
  const double qx = line.x1 + t * ex;
  const double qy = line.y1 + t * ey;
  const double vx = qx - c.x;
  const double vy = qy - c.y;
  const double d2 = vx * vx + vy * vy;
  if (!(d2 > 0 && d2 < c.radius * c.radius)) return;
  const double d = MathFixed::sqrt(d2);
  // A centre on the segment gives no contact; so does one closer than the
  // square root can tell from it (its normal would be undefined).
  if (d == 0) return;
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

  // The face normal, as long as the segment; a two-sided line is always
  // approached against it.
  double gx = -(by - ay);
  double gy = bx - ax;
  double k = ux * gx + uy * gy;
  if (k < 0 && line.oneSide == 0) {
    gx = -gx;
    gy = -gy;
    k = -k;
  }

  double best = length;
  if (k >= 0.00001) {
    const double tFace = (((ax - c1x) * gx + (ay - c1y) * gy) - r * MathFixed::sqrt(gx * gx + gy * gy)) / k;
    if (tFace > 0) {
      // The centre at that moment must project into the segment.
      const double hx = c1x + tFace * ux;
      const double hy = c1y + tFace * uy;
      const double fx = bx - ax;
      const double fy = by - ay;
      const double along = (hx - ax) * fx + (hy - ay) * fy;
      if (0 <= along && along <= fx * fx + fy * fy && tFace < best) best = tFace;
    }
  }
  // The end points count for lines of either kind.
  auto endPoint = [&](double px, double py) {
    const double zx = px - c1x;
    const double zy = py - c1y;
    const double f = zx * ux + zy * uy;
    const double disc = f * f - (zx * zx + zy * zy) + r * r;
    if (disc < 0) return;
    const double tPoint = f - MathFixed::sqrt(disc);
    if (0 < tPoint && tPoint < best) best = tPoint;
  };
  endPoint(ax, ay);
  endPoint(bx, by);

  if (best < length) lowerStepRatio(c, (best + CCD_SLOP) / length);
}

}  // namespace physics::collision::narrowphase
