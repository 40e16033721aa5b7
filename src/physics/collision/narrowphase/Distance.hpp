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
// When it settles it leaves the closest points in `out1` (on the segment)
// and `out2` (on the core); an unsettled query leaves both as an earlier
// query wrote them, so callers must not build anything from them then.
//
// The four scratch vertices are shared by every query of the program: a
// caller reads `out1` and `out2` right after its own query, and no two
// queries may overlap.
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

  // The segment's support point of the current iteration.
  static inline GJKVertex tmp1{};
  // The shape's support point of the current iteration.
  static inline GJKVertex tmp2{};
  // The closest points written by the last query that settled.
  static inline GJKVertex out1{};
  static inline GJKVertex out2{};

  // Segment (p0x, p0y)-(p1x, p1y) against the shape's core; (refX, refY) is
  // the reference point whose direction from the segment's midpoint starts
  // the search (the shape's position, or its sweep end for swept tests).
  static double gjkDistance(double p0x, double p0y, double p1x, double p1y, const shape::Shape& shape, Pose pose,
                            double refX, double refY);
};

}  // namespace physics::collision::narrowphase
