/*
 * Describes a circular sector by its apex, radius and two edge directions placed evenly about the
 * local x axis. Setting the size fixes the local edge directions; synchronising turns them into
 * the world, stores the inverse rotation and boxes the result. The support functions then need
 * both: the inverse rotation to decide which part of the outline is farthest, and the world
 * directions to give the point. A synchronisation must therefore come before a support query, and
 * the swept one before a query for the next pose.
 */
#include "gacha_physics/collision/shape/ShapeSector.hpp"

#include <numbers>

#include "lang/TextError.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::collision::shape {

namespace {

using MathCompat = ::vavuzav::common::math::MathCompat;

inline double lesser(double a, double b) noexcept { return a < b ? a : b; }
inline double greater(double a, double b) noexcept { return a > b ? a : b; }

// A box being widened around the apex by edge ends and arc extremes.
struct Bounds {
  double minX;
  double maxX;
  double minY;
  double maxY;

  // Both edge ends of one orientation (unit directions, times the radius).
  void addEdges(double x, double y, double r, double ax, double ay, double bx, double by) noexcept {
    minX = lesser(minX, x + r * lesser(ax, bx));
    maxX = greater(maxX, x + r * greater(ax, bx));
    minY = lesser(minY, y + r * lesser(ay, by));
    maxY = greater(maxY, y + r * greater(ay, by));
  }
  // The arc of one orientation crosses the horizontal through the apex when
  // its edge ends lie on both sides of it, on the side its edges' sum
  // points to (an opening below π crosses at most one of each pair).
  void addArc(double x, double y, double r, double ax, double ay, double bx, double by) noexcept {
    // For a quarter sector of radius 10 facing right, the edge ends reach only x + 7.07, but they
    // lie on both sides of the horizontal, so the arc takes maxX to x + 10. An edge exactly on an
    // axis gives a product of 0 and needs no arc, as its own end is already the extreme.
    if (ay * by < 0) {
      if (ax + bx > 0) {
        // Plain assignment is enough, since no point of the sector lies farther than r from the
        // apex.
        maxX = x + r;
      } else {
        minX = x - r;
      }
    }
    if (ax * bx < 0) {
      if (ay + by > 0) {
        maxY = y + r;
      } else {
        minY = y - r;
      }
    }
  }
};

}  // namespace

ShapeSector::ShapeSector(double r, double c, double density) {
  setRadiusAndCentralAngle(r, c, density);
  type = ShapeType::Sector;
}

void ShapeSector::setRadiusAndCentralAngle(double r, double c, double density) {
  // Written so that NaN is refused too.
  if (!(r > 0)) throw lang::TextError("半径は正の値でなければなりません");
  if (!(c > 0)) throw lang::TextError("中心角は正の値でなければなりません");
  // Below a half-turn the sector is convex and the cosine of its half angle stays positive; addArc
  // and the support function both depend on this.
  if (!(c < std::numbers::pi)) throw lang::TextError("中心角は180度未満でなければなりません");
  radius = r;
  centralAngle = c;
  const double f = c / (2 * std::numbers::pi);
  mass = r * r * std::numbers::pi * density * f;
  inertia = mass * r * r / 2 * f;
  // The edges lie half the opening to either side of the local x axis, the first on the positive y
  // side: an opening of 90 degrees gives (0.707, 0.707) and (0.707, -0.707).
  const double h = c * 0.5;
  ld1x = MathCompat::cos(h);
  ld1y = MathCompat::sin(h);
  ld2x = ld1x;
  ld2y = -ld1y;
}

void ShapeSector::sync(double, double, double r00, double r01, double r10, double r11) {
  // The inverse of a rotation is its transpose, hence the swapped off-diagonal terms.
  invRot00 = r00;
  invRot01 = r10;
  invRot10 = r01;
  invRot11 = r11;
  d1x = ld1x * r00 + ld1y * r01;
  d1y = ld1x * r10 + ld1y * r11;
  d2x = ld2x * r00 + ld2y * r01;
  d2y = ld2x * r10 + ld2y * r11;
  // The box starts as the apex alone, which belongs to the sector, and can only grow from there.
  Bounds b{x, x, y, y};
  b.addEdges(x, y, radius, d1x, d1y, d2x, d2y);
  b.addArc(x, y, radius, d1x, d1y, d2x, d2y);
  aabb.set(b.minX, b.maxX, b.minY, b.maxY);
}

void ShapeSector::syncCCD(double, double, double, double r00, double r01, double r10, double r11, double, double,
                          double, double nr00, double nr01, double nr10, double nr11) {
  invRot00 = r00;
  invRot01 = r10;
  invRot10 = r01;
  invRot11 = r11;
  // Kept apart from the current inverse, so that support queries for either pose can follow in any
  // order.
  invNextRot00 = nr00;
  invNextRot01 = nr10;
  invNextRot10 = nr01;
  invNextRot11 = nr11;
  d1x = ld1x * r00 + ld1y * r01;
  d1y = ld1x * r10 + ld1y * r11;
  d2x = ld2x * r00 + ld2y * r01;
  d2y = ld2x * r10 + ld2y * r11;
  nd1x = ld1x * nr00 + ld1y * nr01;
  nd1y = ld1x * nr10 + ld1y * nr11;
  nd2x = ld2x * nr00 + ld2y * nr01;
  nd2y = ld2x * nr10 + ld2y * nr11;
  Bounds b{x, x, y, y};
  b.addEdges(x, y, radius, d1x, d1y, d2x, d2y);
  b.addEdges(x, y, radius, nd1x, nd1y, nd2x, nd2y);
  b.addArc(x, y, radius, d1x, d1y, d2x, d2y);
  b.addArc(x, y, radius, nd1x, nd1y, nd2x, nd2y);
  aabb.set(b.minX, b.maxX, b.minY, b.maxY);
}

namespace {

// Shared by both poses: the caller passes the inverse rotation and the world edge directions of
// the same pose, since mixing them would pick the wrong point.
ShapeSector::GJKVertex& sectorSupport(const ShapeSector& s, double i00, double i01, double i10, double i11, double e1x,
                                      double e1y, double e2x, double e2y, double dx, double dy,
                                      ShapeSector::GJKVertex& out) noexcept {
  // The small addend avoids a division by zero. A zero direction then gives lx and ly of 0 and
  // ends in the last branch, at the second edge's end.
  const double k = 1 / (MathCompat::sqrt(dx * dx + dy * dy) + 0.000001);
  const double ux = dx * k;
  const double uy = dy * k;
  const double lx = ux * i00 + uy * i01;
  const double ly = ux * i10 + uy * i11;
  // lx is in effect the cosine of the angle between the direction and the sector's middle line.
  // For an opening of 90 degrees, a direction within 45 degrees of that line meets the arc, one
  // beyond 135 degrees has the apex farthest, and those between fall to an edge end.
  if (lx > s.ld1x) {
    out.x = s.x + ux * s.radius;
    out.y = s.y + uy * s.radius;
  } else if (lx < -s.ld1y) {
    out.x = s.x;
    out.y = s.y;
  } else if (ly > 0) {
    out.x = s.x + e1x * s.radius;
    out.y = s.y + e1y * s.radius;
  } else {
    out.x = s.x + e2x * s.radius;
    out.y = s.y + e2y * s.radius;
  }
  return out;
}

}  // namespace

ShapeSector::GJKVertex& ShapeSector::getSupportingVertex(double dx, double dy, GJKVertex& out) const noexcept {
  return sectorSupport(*this, invRot00, invRot01, invRot10, invRot11, d1x, d1y, d2x, d2y, dx, dy, out);
}

ShapeSector::GJKVertex& ShapeSector::getSupportingVertexCCD(double dx, double dy, GJKVertex& out) const noexcept {
  return sectorSupport(*this, invNextRot00, invNextRot01, invNextRot10, invNextRot11, nd1x, nd1y, nd2x, nd2y, dx, dy,
                       out);
}

std::unique_ptr<Shape> ShapeSector::clone() const {
  // The local edge directions come from the constructor, the mass from copyData, and the world
  // directions from the copy's next synchronisation.
  auto c = std::make_unique<ShapeSector>(radius, centralAngle);
  copyData(*c);
  return c;
}

}  // namespace gacha_physics::collision::shape
