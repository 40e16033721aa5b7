#pragma once
// The distance query of the convex detectors and their swept tests: a
// segment against a shape known through its support function (the shared
// search of physics.common with this engine's square root). Its scratch
// points are shared by every detector, so one query runs at a time: tmp1
// and tmp2 hold the current iteration's support points, out1 and out2 the
// closest points on the segment and on the shape once a query settles (an
// unsettled one, answering -1, leaves them as they were).
#include "gacha_physics/develop/gjk/GJKVertex.hpp"
#include "physics/common/SegmentDistance.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::collision::narrowphase {

class Distance {
 public:
  using GJKVertex = develop::gjk::GJKVertex;

  static constexpr double kUnsettled = physics::common::SegmentDistance::kUnsettled;

  static inline GJKVertex tmp1;
  static inline GJKVertex tmp2;
  static inline GJKVertex out1;
  static inline GJKVertex out2;

  // Segment (ax, ay)-(bx, by) against the shape whose reference point is
  // (refX, refY); `support(dx, dy, out)` fills and returns out. 0 within
  // 0.1, else the separation (at least 0.1), or -1 when unsettled.
  template <class Support>
  static double query(double ax, double ay, double bx, double by, double refX, double refY, Support&& support) {
    auto core = [&](double dx, double dy) -> const GJKVertex& { return support(dx, dy, tmp2); };
    auto sqrt = [](double v) { return ::vavuzav::common::math::MathCompat::sqrt(v); };
    return physics::common::SegmentDistance::query(ax, ay, bx, by, refX, refY, core, sqrt, out1, out2);
  }
};

}  // namespace gacha_physics::collision::narrowphase
