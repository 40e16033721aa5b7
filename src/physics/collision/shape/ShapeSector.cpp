/*
 * Describes a wedge by two unit edge directions, fixed in the body's frame and rotated into the
 * world at each synchronisation. The box is found from the apex, the edge ends and the points
 * where the arc crosses an axis direction. Support queries turn the direction into the body's
 * frame with the stored transposed rotation, pick a region there and answer in world coordinates,
 * so a synchronisation has to come first.
 */
#include "physics/collision/shape/ShapeSector.hpp"

#include <numbers>

#include "lang/TextError.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::shape {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;

struct Box {
  double minX, maxX, minY, maxY;
};

// The arc's extreme points: when the edges lie on either side of the
// horizontal (vertical) through the apex, the arc crosses it.
void addArcExtremes(Box& b, double x, double y, double radius, double e1x, double e1y, double e2x,
                    double e2y) noexcept {
  // The two edges add up to a vector along the wedge's middle, whose sign tells which side the arc
  // crosses. Edges at 30 and -30 degrees give a y product of -0.25 and a positive x sum, so maxX
  // becomes x + radius. An edge exactly on the axis gives 0 and needs nothing, since its own end
  // is the extreme.
  if (e1y * e2y < 0) {
    if (e1x + e2x > 0) {
      b.maxX = x + radius;
    } else {
      b.minX = x - radius;
    }
  }
  if (e1x * e2x < 0) {
    if (e1y + e2y > 0) {
      b.maxY = y + radius;
    } else {
      b.minY = y - radius;
    }
  }
}

inline void widen(double v, double& lo, double& hi) noexcept {
  if (v < lo) lo = v;
  if (v > hi) hi = v;
}

// Support point about the apex (x, y) with the given transposed rotation and
// world edge directions.
Shape::GJKVertex& support(double x, double y, double radius, double ld1x, double ld1y, double i00, double i01,
                          double i10, double i11, double e1x, double e1y, double e2x, double e2y, double dx,
                          double dy, Shape::GJKVertex& out) noexcept {
  // The small term keeps the quotient finite for a zero direction, which then falls through to the
  // last branch. It also leaves the vector slightly shorter than 1.
  const double k = 1 / (MathFixed::sqrt(dx * dx + dy * dy) + 0.000001);
  const double ux = dx * k;
  const double uy = dy * k;
  const double lx = ux * i00 + uy * i01;
  const double ly = ux * i10 + uy * i11;
  // ld1x and ld1y are the cosine and sine of half the central angle. Beyond the cosine the
  // direction lies inside the wedge and meets the arc; below minus the sine it points away from
  // both edges and the apex is furthest. For a 60 degree wedge the limits are 0.866 and -0.5: a
  // direction at 20 degrees gives 0.94 (arc), at 90 degrees 0 (end of the first edge), at 150
  // degrees -0.866 (apex).
  if (lx > ld1x) {
    out.x = x + ux * radius;
    out.y = y + uy * radius;
  } else if (lx < -ld1y) {
    out.x = x;
    out.y = y;
  } else if (ly > 0) {
    out.x = x + e1x * radius;
    out.y = y + e1y * radius;
  } else {
    out.x = x + e2x * radius;
    out.y = y + e2y * radius;
  }
  return out;
}

}  // namespace

ShapeSector::ShapeSector(double r, double central, double density) : Shape(0, 0, 0) {
  setRadiusAndCentralAngle(r, central, density);
  type = ShapeType::Sector;
}

void ShapeSector::setRadiusAndCentralAngle(double r, double central, double density) {
  if (r <= 0) throw lang::TextError("半径は正の値でなければなりません");
  if (central <= 0) throw lang::TextError("中心角は正の値でなければなりません");
  // Below a half turn the half angle stays under 90 degrees, so ld1x is positive and the wedge
  // convex; the region tests in support rely on both.
  if (central >= std::numbers::pi) throw lang::TextError("中心角は180度未満でなければなりません");
  radius = r;
  centralAngle = central;
  // The wedge's share of a full disc: 90 degrees gives 0.25, so radius 2 at density 1 has a mass
  // of pi.
  const double f = central / (std::numbers::pi * 2);
  mass = (((r * r) * std::numbers::pi) * density) * f;
  inertia = (((mass * r) * r) / 2) * f;
  const double h = central * 0.5;
  ld1x = MathFixed::cos(h);
  ld1y = MathFixed::sin(h);
  ld2x = ld1x;
  ld2y = -ld1y;
}

void ShapeSector::sync(double, double, double r00, double r01, double r10, double r11) {
  // The off-diagonal terms are swapped, because the transpose of a rotation is its inverse and
  // takes world directions back to the body's frame.
  invRot00 = r00;
  invRot01 = r10;
  invRot10 = r01;
  invRot11 = r11;
  d1x = ld1x * r00 + ld1y * r01;
  d1y = ld1x * r10 + ld1y * r11;
  d2x = ld2x * r00 + ld2y * r01;
  d2y = ld2x * r10 + ld2y * r11;
  // Starting from 0 counts the apex in the extents, even when both edges point to the same side of
  // it.
  double m = 0, mm = 0, n = 0, nn = 0;
  widen(d1x, m, mm);
  widen(d2x, m, mm);
  widen(d1y, n, nn);
  widen(d2y, n, nn);
  Box b{x + m * radius, x + mm * radius, y + n * radius, y + nn * radius};
  addArcExtremes(b, x, y, radius, d1x, d1y, d2x, d2y);
  aabb.set(b.minX, b.maxX, b.minY, b.maxY);
}

void ShapeSector::syncCCD(double, double, double, double r00, double r01, double r10, double r11, double,
                          double, double, double nr00, double nr01, double nr10, double nr11) {
  invRot00 = r00;
  invRot01 = r10;
  invRot10 = r01;
  invRot11 = r11;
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
  double m = 0, mm = 0, n = 0, nn = 0;
  widen(d1x, m, mm);
  widen(d2x, m, mm);
  widen(nd1x, m, mm);
  widen(nd2x, m, mm);
  widen(d1y, n, nn);
  widen(d2y, n, nn);
  widen(nd1y, n, nn);
  widen(nd2y, n, nn);
  // Both poses share the present apex, so one box around it takes in the edge ends of each; the
  // arc crossings are then added pose by pose.
  Box b{x + m * radius, x + mm * radius, y + n * radius, y + nn * radius};
  addArcExtremes(b, x, y, radius, d1x, d1y, d2x, d2y);
  addArcExtremes(b, x, y, radius, nd1x, nd1y, nd2x, nd2y);
  aabb.set(b.minX, b.maxX, b.minY, b.maxY);
}

Shape::GJKVertex& ShapeSector::getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const {
  return support(x, y, radius, ld1x, ld1y, invRot00, invRot01, invRot10, invRot11, d1x, d1y, d2x, d2y, dx, dy,
                 out);
}

Shape::GJKVertex& ShapeSector::getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const {
  return support(x, y, radius, ld1x, ld1y, invNextRot00, invNextRot01, invNextRot10, invNextRot11, nd1x, nd1y,
                 nd2x, nd2y, dx, dy, out);
}

std::unique_ptr<Shape> ShapeSector::clone() const {
  auto c = std::make_unique<ShapeSector>(radius, centralAngle, 1);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
