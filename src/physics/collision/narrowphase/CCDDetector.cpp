#include "physics/collision/narrowphase/CCDDetector.hpp"

#include "physics/collision/narrowphase/CollisionDetector.hpp"
#include "physics/collision/narrowphase/Distance.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"

namespace physics::collision::narrowphase {

void CCDDetector::processCCD(shape::ShapeCircle& circle, shape::Shape& shape) {
  const double reach = circle.radius + shape.gjkRadius;
  const double sx = circle.sweep.x1;
  const double sy = circle.sweep.y1;
  const double mx = circle.sweep.x2 - sx;
  const double my = circle.sweep.y2 - sy;
  const double qx = shape.sweep.x2;
  const double qy = shape.sweep.y2;
  // Distance from the piece P(t0)-P(t1) of the circle's path to the core.
  auto distance = [&](double t0, double t1) {
    return Distance::gjkDistance(sx + t0 * mx, sy + t0 * my, sx + t1 * mx, sy + t1 * my, shape,
                                 Distance::Pose::EndOfStep, qx, qy);
  };

  // Within reach already at the start: the discrete test deals with it.
  if (distance(0, 0) < reach) return;
  // The path never comes within reach in this step.
  if (distance(0, 1) > reach) return;

  double lo = 0;
  double step = 0.5;
  // Starts at 0: with no piece deeper than the slop, the circle stays put.
  double fallback = 0;
  for (std::int32_t i = 0; i < CollisionDetector::CCD_MAX_ITERATIONS; ++i) {
    const double hi = lo + step;
    const double d = distance(lo, hi);
    if (d < reach - CollisionDetector::CCD_SLOP) {
      // Already more than the slop deep: first touch lies before hi.
      step = step * 0.5;
      fallback = hi;
    } else if (d < reach) {
      CollisionDetector::lowerStepRatio(circle, hi);
      return;
    } else {
      lo = hi;
      step = step * 0.5;
    }
  }
  CollisionDetector::lowerStepRatio(circle, fallback);
}

}  // namespace physics::collision::narrowphase
