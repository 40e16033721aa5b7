#pragma once
// A point written by the support functions of convex shapes: the caller
// hands one in, the shape fills it and returns the same vertex, so support
// queries in the distance search allocate nothing.

namespace physics::develop::gjk {

struct GJKVertex {
  double x = 0;
  double y = 0;

  GJKVertex() = default;
  GJKVertex(double x0, double y0) : x(x0), y(y0) {}
};

}  // namespace physics::develop::gjk
