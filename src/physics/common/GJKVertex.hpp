#pragma once
// A point written by the support functions of convex shapes (both engines):
// the caller hands one in, the shape fills it and returns the same vertex,
// so support queries in the distance search allocate nothing.

namespace physics::common {

struct GJKVertex {
  double x = 0;
  double y = 0;

  constexpr GJKVertex() = default;
  constexpr GJKVertex(double x0, double y0) : x(x0), y(y0) {}
};

}  // namespace physics::common
