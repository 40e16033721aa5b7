#pragma once
// The distance query both engines' convex detectors and swept tests run: an
// iterative closest-point search (GJK) on the Minkowski difference of the
// segment (a0x, a0y)-(a1x, a1y) and a shape's convex core, known only
// through its support function.
//
// `coreSupport(dx, dy)` returns the core's point farthest along (dx, dy)
// (a GJKVertex it may keep anywhere); `sqrt` is the engine's square root.
// The first search direction runs from the segment's middle to (refX,
// refY). The answer is 0 when the two come within 0.1 of each other (every
// overlap included), otherwise the separation (at least 0.1), and
// kUnsettled (-1) when the search has not settled within GJK_MAX_ITERATIONS
// iterations. A settled query writes the closest points into onSegment and
// onCore; an unsettled one leaves them as they were. The segment's own
// support in a direction u is its second end when (end - start)·u > 0,
// else its first end.
#include <cstdint>

#include "physics/common/DetectorLimits.hpp"
#include "physics/common/GJKVertex.hpp"

namespace physics::common {

struct SegmentDistance {
  // Squared lengths below this end the search.
  static constexpr double kEpsilon = 0.01;
  static constexpr double kUnsettled = -1;

  // One entry of the simplex: a on the segment, b on the core, w = a - b.
  struct Entry {
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    double wx = 0;
    double wy = 0;
  };

  template <class CoreSupport, class Sqrt>
  static double query(double a0x, double a0y, double a1x, double a1y, double refX, double refY,
                      CoreSupport&& coreSupport, Sqrt&& sqrt, GJKVertex& onSegment, GJKVertex& onCore) {
    auto support = [&](double dx, double dy) {
      Entry v;
      if ((a1x - a0x) * dx + (a1y - a0y) * dy > 0) {
        v.ax = a1x;
        v.ay = a1y;
      } else {
        v.ax = a0x;
        v.ay = a0y;
      }
      const GJKVertex& core = coreSupport(-dx, -dy);
      v.bx = core.x;
      v.by = core.y;
      v.wx = v.ax - v.bx;
      v.wy = v.ay - v.by;
      return v;
    };
    auto settle = [&](double distance, double sax, double say, double sbx, double sby) {
      onSegment.x = sax;
      onSegment.y = say;
      onCore.x = sbx;
      onCore.y = sby;
      return distance;
    };
    auto one = [&](double distance, const Entry& v0) { return settle(distance, v0.ax, v0.ay, v0.bx, v0.by); };
    auto two = [&](double distance, const Entry& v0, const Entry& v1, double t) {
      return settle(distance, v0.ax + t * (v1.ax - v0.ax), v0.ay + t * (v1.ay - v0.ay), v0.bx + t * (v1.bx - v0.bx),
                    v0.by + t * (v1.by - v0.by));
    };

    Entry s[3];
    int n = 1;
    // Weights of the nearest point: t along the edge of two entries, or ws
    // (entry 1) and ws2 (entry 2) inside a triangle.
    double t = 0;
    double ws = 0;
    double ws2 = 0;

    s[0] = support(refX - (a0x + a1x) * 0.5, refY - (a0y + a1y) * 0.5);
    if (s[0].wx * s[0].wx + s[0].wy * s[0].wy < kEpsilon) return one(0, s[0]);
    for (std::int32_t iteration = 0; iteration < DetectorLimits::GJK_MAX_ITERATIONS; ++iteration) {
      // The point of the simplex nearest the origin; the simplex keeps only
      // the entries that it needs.
      double vx = 0;
      double vy = 0;
      if (n == 1) {
        vx = s[0].wx;
        vy = s[0].wy;
      } else if (n == 2) {
        const double ex = s[1].wx - s[0].wx;
        const double ey = s[1].wy - s[0].wy;
        t = -(s[0].wx * ex + s[0].wy * ey) / (ex * ex + ey * ey);
        if (t < 0) {
          n = 1;
          vx = s[0].wx;
          vy = s[0].wy;
        } else if (t > 1) {
          s[0] = s[1];
          n = 1;
          vx = s[0].wx;
          vy = s[0].wy;
        } else {
          vx = s[0].wx + t * ex;
          vy = s[0].wy + t * ey;
        }
      } else {
        const Entry& w0 = s[0];
        const Entry& w1 = s[1];
        const Entry& w2 = s[2];
        const double e1x = w1.wx - w0.wx;
        const double e1y = w1.wy - w0.wy;
        const double e2x = w2.wx - w0.wx;
        const double e2y = w2.wy - w0.wy;
        const double e3x = w2.wx - w1.wx;
        const double e3y = w2.wy - w1.wy;
        const double t1 = -(w0.wx * e1x + w0.wy * e1y);
        const double t2 = -(w0.wx * e2x + w0.wy * e2y);
        const double t3 = -(w1.wx * e3x + w1.wy * e3y);
        const double c = cross(e1x, e1y, e2x, e2y);
        const double area = c < 0 ? -c : c;
        double u = cross(e2x, e2y, w0.wx, w0.wy);
        double z = cross(w0.wx, w0.wy, e1x, e1y);
        if (c < 0) {
          u = -u;
          z = -z;
        }
        const double e1e1 = e1x * e1x + e1y * e1y;
        const double e2e2 = e2x * e2x + e2y * e2y;
        const double e3e3 = e3x * e3x + e3y * e3y;
        if (t1 <= 0 && t2 <= 0) {
          n = 1;
          vx = s[0].wx;
          vy = s[0].wy;
        } else if (t1 >= e1e1 && t3 <= 0) {
          s[0] = s[1];
          n = 1;
          vx = s[0].wx;
          vy = s[0].wy;
        } else if (t2 >= e2e2 && t3 >= e3e3) {
          s[0] = s[2];
          n = 1;
          vx = s[0].wx;
          vy = s[0].wy;
        } else if (0 <= t1 && t1 <= e1e1 && z <= 0) {
          n = 2;
          t = t1 / e1e1;
          vx = s[0].wx + t * e1x;
          vy = s[0].wy + t * e1y;
        } else if (0 <= t2 && t2 <= e2e2 && u <= 0) {
          s[1] = s[2];
          n = 2;
          t = t2 / e2e2;
          vx = s[0].wx + t * e2x;
          vy = s[0].wy + t * e2y;
        } else if (0 <= t3 && t3 <= e3e3 && u + z >= area) {
          s[0] = s[1];
          s[1] = s[2];
          n = 2;
          t = t3 / e3e3;
          vx = s[0].wx + t * e3x;
          vy = s[0].wy + t * e3y;
        } else {
          ws = u / area;
          ws2 = z / area;
          vx = 0;
          vy = 0;
        }
      }

      const double dx = -vx;
      const double dy = -vy;
      if (dx * dx + dy * dy < kEpsilon) {
        if (n == 1) return one(0, s[0]);
        if (n == 2) return two(0, s[0], s[1], t);
        return settle(0, s[0].ax + ws * (s[1].ax - s[0].ax) + ws2 * (s[2].ax - s[0].ax),
                      s[0].ay + ws * (s[1].ay - s[0].ay) + ws2 * (s[2].ay - s[0].ay),
                      s[0].bx + ws * (s[1].bx - s[0].bx) + ws2 * (s[2].bx - s[0].bx),
                      s[0].by + ws * (s[1].by - s[0].by) + ws2 * (s[2].by - s[0].by));
      }

      const Entry added = support(dx, dy);
      if (n == 1) {
        s[1] = added;
        const double gx = s[1].wx - s[0].wx;
        const double gy = s[1].wy - s[0].wy;
        if (gx * gx + gy * gy < kEpsilon) return one(sqrt(vx * vx + vy * vy), s[0]);
        n = 2;
      } else {
        s[2] = added;
        if ((s[2].wx - vx) * dx + (s[2].wy - vy) * dy < kEpsilon) return two(sqrt(vx * vx + vy * vy), s[0], s[1], t);
        n = 3;
      }
    }
    return kUnsettled;
  }

 private:
  static double cross(double ax, double ay, double bx, double by) noexcept { return ax * by - ay * bx; }
};

}  // namespace physics::common
