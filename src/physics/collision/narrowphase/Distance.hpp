#pragma once
// The distance query shared by the circle-rectangle, circle-sector and
// circle-flipper detectors and by continuous collision: an iterative
// closest-point search (GJK) on the Minkowski difference of a segment (a
// moving point between two fractions of its sweep, or a fixed point) and a
// shape's convex core, known only through its support function.
//
// Its answer is the distance cut to six decimals (by the square root), 0
// when the two come within 0.1 of each other (every overlap included), and
// -1 when the search did not settle within GJK_MAX_ITERATIONS iterations.
// A settled query also gives the closest points, on the segment and on the
// core; an unsettled one gives none (both points are left at the origin),
// so nothing may be built from them then. Queries share no state.
#include "physics/develop/gjk/GJKVertex.hpp"

namespace physics::collision::shape {
class Shape;
}

namespace physics::collision::narrowphase {

class Distance {
 public:
  using GJKVertex = develop::gjk::GJKVertex;

  // Which pose of the shape a query reads: the present one
  // (getSupportingVertex) or the end of the step (getSupportingVertexForCCD).
  enum class Pose { Present, EndOfStep };

  // Squared lengths below this end the search.
  static constexpr double kEpsilon = 0.01;
  static constexpr double kUnsettled = -1;

  struct Result {
    double distance = kUnsettled;
    GJKVertex onSegment;
    GJKVertex onCore;
    bool settled() const noexcept { return distance != kUnsettled; }
  };

  // Segment (p0x, p0y)-(p1x, p1y) against the shape's core; (refX, refY) is
  // the reference point whose direction from the segment's midpoint starts
  // the search (the shape's position, or its sweep end for swept tests).
  static Result gjk(double p0x, double p0y, double p1x, double p1y, const shape::Shape& shape, Pose pose,
                    double refX, double refY);
  // The same for callers that need the distance alone.
  static double gjkDistance(double p0x, double p0y, double p1x, double p1y, const shape::Shape& shape, Pose pose,
                            double refX, double refY) {
    return gjk(p0x, p0y, p1x, p1y, shape, pose, refX, refY).distance;
  }
};

}  // namespace physics::collision::narrowphase
