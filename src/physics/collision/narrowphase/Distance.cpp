#include "physics/collision/narrowphase/Distance.hpp"

#include "physics/collision/narrowphase/CollisionDetector.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;

// One vertex of the simplex: a on the segment, b on the core, w = a - b.
struct SimplexVertex {
  double ax = 0;
  double ay = 0;
  double bx = 0;
  double by = 0;
  double wx = 0;
  double wy = 0;
};

class Query {
 public:
  Query(double p0x, double p0y, double p1x, double p1y, const shape::Shape& shape, Distance::Pose pose)
      : p0x_(p0x), p0y_(p0y), p1x_(p1x), p1y_(p1y), shape_(shape), pose_(pose) {}

  // Support of the difference in direction (dx, dy).
  SimplexVertex support(double dx, double dy) const {
    SimplexVertex v;
    if ((p1x_ - p0x_) * dx + (p1y_ - p0y_) * dy > 0) {
      v.ax = p1x_;
      v.ay = p1y_;
    } else {
      v.ax = p0x_;
      v.ay = p0y_;
    }
    Distance::GJKVertex core;
    if (pose_ == Distance::Pose::Present) {
      shape_.getSupportingVertex(-dx, -dy, core);
    } else {
      shape_.getSupportingVertexForCCD(-dx, -dy, core);
    }
    v.bx = core.x;
    v.by = core.y;
    v.wx = v.ax - v.bx;
    v.wy = v.ay - v.by;
    return v;
  }

 private:
  double p0x_;
  double p0y_;
  double p1x_;
  double p1y_;
  const shape::Shape& shape_;
  Distance::Pose pose_;
};

double cross(double ax, double ay, double bx, double by) noexcept { return ax * by - ay * bx; }

using Result = Distance::Result;

Result one(double distance, const SimplexVertex& v0) noexcept {
  Result r;
  r.distance = distance;
  r.onSegment.x = v0.ax;
  r.onSegment.y = v0.ay;
  r.onCore.x = v0.bx;
  r.onCore.y = v0.by;
  return r;
}

Result two(double distance, const SimplexVertex& v0, const SimplexVertex& v1, double t) noexcept {
  Result r;
  r.distance = distance;
  r.onSegment.x = v0.ax + t * (v1.ax - v0.ax);
  r.onSegment.y = v0.ay + t * (v1.ay - v0.ay);
  r.onCore.x = v0.bx + t * (v1.bx - v0.bx);
  r.onCore.y = v0.by + t * (v1.by - v0.by);
  return r;
}

Result three(double distance, const SimplexVertex& v0, const SimplexVertex& v1, const SimplexVertex& v2, double s,
             double s2) noexcept {
  Result r;
  r.distance = distance;
  r.onSegment.x = v0.ax + s * (v1.ax - v0.ax) + s2 * (v2.ax - v0.ax);
  r.onSegment.y = v0.ay + s * (v1.ay - v0.ay) + s2 * (v2.ay - v0.ay);
  r.onCore.x = v0.bx + s * (v1.bx - v0.bx) + s2 * (v2.bx - v0.bx);
  r.onCore.y = v0.by + s * (v1.by - v0.by) + s2 * (v2.by - v0.by);
  return r;
}

}  // namespace

Distance::Result Distance::gjk(double p0x, double p0y, double p1x, double p1y, const shape::Shape& shape, Pose pose,
                               double refX, double refY) {
  const Query query(p0x, p0y, p1x, p1y, shape, pose);
  SimplexVertex s[3];
  int n = 1;
  // Weights of the nearest point: t along the edge of two vertices, or s
  // (vertex 1) and s2 (vertex 2) inside a triangle.
  double t = 0;
  double ws = 0;
  double ws2 = 0;

  s[0] = query.support(refX - (p0x + p1x) * 0.5, refY - (p0y + p1y) * 0.5);
  if (s[0].wx * s[0].wx + s[0].wy * s[0].wy < kEpsilon) return one(0, s[0]);
  for (std::int32_t iteration = 0; iteration < CollisionDetector::GJK_MAX_ITERATIONS; ++iteration) {
    // The point of the simplex nearest the origin; the simplex keeps only
    // the vertices that it needs.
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
      const SimplexVertex& w0 = s[0];
      const SimplexVertex& w1 = s[1];
      const SimplexVertex& w2 = s[2];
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
      return three(0, s[0], s[1], s[2], ws, ws2);
    }

    const SimplexVertex added = query.support(dx, dy);
    if (n == 1) {
      s[1] = added;
      const double gx = s[1].wx - s[0].wx;
      const double gy = s[1].wy - s[0].wy;
      if (gx * gx + gy * gy < kEpsilon) return one(MathFixed::sqrt(vx * vx + vy * vy), s[0]);
      n = 2;
    } else {
      s[2] = added;
      if ((s[2].wx - vx) * dx + (s[2].wy - vy) * dy < kEpsilon) {
        return two(MathFixed::sqrt(vx * vx + vy * vy), s[0], s[1], t);
      }
      n = 3;
    }
  }
  return Result{};
}

}  // namespace physics::collision::narrowphase
