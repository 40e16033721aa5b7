/*
 * Runs the shared segment-distance search against a shape, supplying a support function for the
 * chosen pose and the fixed square root.
 */
#include "physics/collision/narrowphase/Distance.hpp"

#include "physics/collision/shape/Shape.hpp"
#include "physics/common/SegmentDistance.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

Distance::Result Distance::gjk(double p0x, double p0y, double p1x, double p1y, const shape::Shape& shape, Pose pose,
                               double refX, double refY) {
  Result r;
  // Scratch for the support calls: each one overwrites the point of the last.
  GJKVertex core;
  auto coreSupport = [&](double dx, double dy) -> const GJKVertex& {
    if (pose == Pose::Present) return shape.getSupportingVertex(dx, dy, core);
    return shape.getSupportingVertexForCCD(dx, dy, core);
  };
  auto sqrt = [](double v) { return ::vavuzav::common::math::MathFixed::sqrt(v); };
  r.distance = common::SegmentDistance::query(p0x, p0y, p1x, p1y, refX, refY, coreSupport, sqrt, r.onSegment, r.onCore);
  // The search writes through references into r, so a fresh Result drops whatever points a failed
  // one left.
  if (!r.settled()) r = Result{};
  return r;
}

}  // namespace physics::collision::narrowphase
