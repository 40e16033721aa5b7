#pragma once
// What the three detectors of a circle against a convex shape (rectangle,
// sector, flipper) do alike: the query from the circle's centre, the report
// into the contact's first info, and the bisection of the circle's path that
// lowers its body's step ratio. Kept out of the public headers: only the
// three detectors include it.
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"
#include "gacha_physics/collision/narrowphase/Distance.hpp"
#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/constraint/contact/Contact.hpp"

namespace gacha_physics::collision::narrowphase::convex {

using physics::common::DetectorLimits;

// The query from the circle's centre (a zero-length segment) against the
// shape's pose now.
template <class S>
double fromCentre(const shape::ShapeCircle& c, const S& s) {
  return Distance::query(c.x, c.y, c.x, c.y, s.x, s.y, [&s](double dx, double dy, Distance::GJKVertex& out) -> auto& {
    return s.getSupportingVertex(dx, dy, out);
  });
}

// One contact info: the point as given, the normal (from the circle toward
// the shape) negated for a flipped detector.
inline void report(dynamics::constraint::contact::Contact& contact, bool flipped, double px, double py, double nx,
                   double ny, double overlap) noexcept {
  contact.numContactInfo = 1;
  ContactInfo& info = contact.contactInfo1;
  info.x = px;
  info.y = py;
  info.nx = flipped ? -nx : nx;
  info.ny = flipped ? -ny : ny;
  info.overlap = overlap;
  info.id = 0;
}

// The bisection of the circle's path in this step against a shape seen
// through `support` (its swept pose): finds a fraction at which the circle
// has come within R but no deeper than the slop and lowers its body's ratio
// to it. A circle already within R at its start, or a path that stays
// clear, leaves the ratio alone. Without an accepted fraction the ratio is
// lowered to the last too-deep piece's end when `fallBackToDeepTime` (0
// when no piece was too deep), otherwise left alone.
template <class Support>
void bisectPath(const shape::ShapeCircle& c, double refX, double refY, double R, bool fallBackToDeepTime,
                Support&& support) {
  const double sx = c.sweep.x1;
  const double sy = c.sweep.y1;
  const double ex = c.sweep.x2;
  const double ey = c.sweep.y2;
  auto at = [&](double t, double& px, double& py) {
    px = sx + t * (ex - sx);
    py = sy + t * (ey - sy);
  };
  auto piece = [&](double t0, double t1) {
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    at(t0, ax, ay);
    at(t1, bx, by);
    return Distance::query(ax, ay, bx, by, refX, refY, support);
  };
  if (piece(0, 0) < R) return;
  if (piece(0, 1) > R) return;
  double lo = 0;
  double h = 0.5;
  double deep = 0;
  for (std::int32_t i = 0; i < DetectorLimits::CCD_MAX_ITERATIONS; ++i) {
    const double hi = lo + h;
    const double q = piece(lo, hi);
    if (q < R - DetectorLimits::CCD_SLOP) {
      deep = hi;
      h *= 0.5;
    } else if (q < R) {
      if (c.parent != nullptr && c.parent->maxStepRatio > hi) c.parent->maxStepRatio = hi;
      return;
    } else {
      lo = hi;
      h *= 0.5;
    }
  }
  if (fallBackToDeepTime && c.parent != nullptr && c.parent->maxStepRatio > deep) c.parent->maxStepRatio = deep;
}

}  // namespace gacha_physics::collision::narrowphase::convex
