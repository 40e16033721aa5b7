// The rectangle, the sector and the flipper outline: sizes and mass, boxes
// now and over a step, support points (with their tie rules), and the
// flipper's angular range as syncs keep or collapse it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/collision/shape/ShapeRect.hpp"
#include "gacha_physics/collision/shape/ShapeSector.hpp"
#include "gacha_physics/support/Errors.hpp"

namespace gacha_physics::collision::shape {
namespace {

using develop::gjk::GJKVertex;
using testing::errorOf;
constexpr double kPi = std::numbers::pi;

// Takes both x bounds before the y bounds. Callers loosen tol where their expected numbers are
// rounded decimals.
void expectBox(const Shape& s, double minX, double maxX, double minY, double maxY, double tol = 1e-9) {
  EXPECT_NEAR(s.aabb.x1, minX, tol);
  EXPECT_NEAR(s.aabb.x2, maxX, tol);
  EXPECT_NEAR(s.aabb.y1, minY, tol);
  EXPECT_NEAR(s.aabb.y2, maxY, tol);
}

// The support function fills the vertex its caller passes in and returns a reference to that same
// object; the check on the address holds it to that. The result is then copied out by value.
template <class S>
GJKVertex supportOf(const S& s, double dx, double dy) {
  GJKVertex v;
  GJKVertex& r = s.getSupportingVertex(dx, dy, v);
  EXPECT_EQ(&r, &v);
  return v;
}

TEST(GachaShapeRect, SizeMassAndRefusedSizes) {
  ShapeRect r(4, 2);
  EXPECT_EQ(r.mass, 8);
  // The mass times the sum of the squared sides over 12: 16 + 4 = 20.
  EXPECT_NEAR(r.inertia, 8.0 * 20 / 12, 1e-12);
  EXPECT_EQ(r.type, ShapeType::Rect);
  // NaN compares false with everything, so a check written as "zero or less" would let the last
  // pair through.
  for (auto [w, h] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {-1.0, 2.0}, {std::nan(""), 1.0}}) {
    EXPECT_EQ(errorOf([&] { r.setSize(w, h); }), "幅と高さは正の値でなければなりません");
  }
  // A refused size must leave the earlier size and mass in place, not half of the new ones.
  EXPECT_EQ(r.width, 4);
  EXPECT_EQ(r.mass, 8);
  EXPECT_EQ(errorOf([] { ShapeRect bad; }), "幅と高さは正の値でなければなりません");
}

TEST(GachaShapeRect, TurnedBoxAndEdgeOnSupportTakesTheNegativeSide) {
  ShapeRect r(4, 2);
  r.sync(0, 0, 0, -1, 1, 0);
  expectBox(r, -1, 1, -2, 2);
  // Both (1, -2) and (1, 2) lie farthest along +x. The rect's own x axis now points along +y, at
  // right angles to the query, and that tie goes to its negative end.
  const GJKVertex v = supportOf(r, 1, 0);
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.y, -2);
}

TEST(GachaShapeRect, SweptBoxCoversBothPosesAndTheSweptSupportIsTheLaterCorner) {
  ShapeRect r(2, 2);
  r.sync(0, 0, 1, 0, 0, 1);
  // Start position, angle and matrix come first, then the same for the end: the rect slides 10
  // along x, so its box runs from 0 - 1 to 10 + 1.
  r.syncCCD(0, 0, 0, 1, 0, 0, 1, 10, 0, 0, 1, 0, 0, 1);
  expectBox(r, -1, 11, -1, 1);
  GJKVertex v;
  r.getSupportingVertexCCD(1, 1, v);
  EXPECT_EQ(v.x, 11);
  EXPECT_EQ(v.y, 1);
  // The axes now stay those of the last sync.
  EXPECT_EQ(supportOf(r, 1, 1).x, 1);
}

TEST(GachaShapeSector, RefusalsInOrder) {
  struct Case {
    double radius;
    double angle;
    const char* message;
  };
  // The fourth and fifth rows are wrong in both values and report the radius, so the radius is
  // checked first. The last angle is the largest double below pi and must pass.
  const Case cases[] = {
      {10, kPi, "中心角は180度未満でなければなりません"},
      {10, 0, "中心角は正の値でなければなりません"},
      {10, -1, "中心角は正の値でなければなりません"},
      {0, 0, "半径は正の値でなければなりません"},
      {-1, 4, "半径は正の値でなければなりません"},
      {10, std::nextafter(kPi, 0), ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.radius);
    SCOPED_TRACE(k.angle);
    EXPECT_EQ(errorOf([&] { ShapeSector s(k.radius, k.angle); }), k.message);
  }
  ShapeSector s(10, kPi / 2);
  EXPECT_NE(errorOf([&] { s.setRadiusAndCentralAngle(5, kPi); }), "");
  EXPECT_EQ(s.radius, 10);
}

TEST(GachaShapeSector, QuarterOpeningMassBoxAndSupports) {
  ShapeSector s(10, kPi / 2);
  // Half the squared radius times the angle: 100 / 2 * pi / 2.
  EXPECT_NEAR(s.mass, 25 * kPi, 1e-9);
  EXPECT_NEAR(s.inertia, 312.5 * kPi, 1e-9);
  s.sync(0, 0, 1, 0, 0, 1);
  EXPECT_NEAR(s.d1x, 0.70710678, 1e-8);
  EXPECT_NEAR(s.d1y, 0.70710678, 1e-8);
  EXPECT_NEAR(s.d2y, -0.70710678, 1e-8);
  // The opening is centred on +x, so the arc itself reaches x = 10, while the y bounds come from
  // the edges' ends at 45 degrees either way.
  expectBox(s, 0, 10, -7.0710678, 7.0710678, 1e-6);
  struct Case {
    double dx;
    double dy;
    double x;
    double y;
  };
  // The tolerance of 1e-6 is fine enough to tell the first row's 9.99999 from a full 10.
  const Case cases[] = {
      {1, 0, 10 / (1 + 0.000001), 0},   // on the arc, a hair inside
      {-1, 0, 0, 0},                    // behind the apex
      {0, 1, 7.0710678, 7.0710678},     // edge 1's end
      {0, 0, 7.0710678, -7.0710678},    // the zero direction: edge 2's end
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dx);
    SCOPED_TRACE(k.dy);
    const GJKVertex v = supportOf(s, k.dx, k.dy);
    EXPECT_NEAR(v.x, k.x, 1e-6);
    EXPECT_NEAR(v.y, k.y, 1e-6);
  }
}

TEST(GachaShapeSector, SweptBoxCoversBothOrientationsAroundTheCurrentApex) {
  ShapeSector s(10, kPi / 2);
  s.x = 3;
  s.y = 4;
  // From unturned to a quarter turn; the body's moving does not move the box.
  s.syncCCD(3, 4, 0, 1, 0, 0, 1, 50, 60, kPi / 2, 0, -1, 1, 0);
  // Relative to the apex, the first pose spans 0 to 10 in x and the turned one -7.07 to 7.07; y is
  // the other way round. Their union is shifted by (3, 4), not by the end position (50, 60).
  expectBox(s, 3 - 7.0710678, 13, 4 - 7.0710678, 14, 1e-6);
  GJKVertex v;
  s.getSupportingVertexCCD(0, 1, v);
  EXPECT_NEAR(v.x, 3, 1e-6);
  EXPECT_NEAR(v.y, 4 + 10 / (1 + 0.000001), 1e-6);
}

TEST(GachaShapeFlipper, SizesMassRefusalsAndClone) {
  ShapeFlipper f(10, 5, 60);
  EXPECT_EQ(f.radius, 5);
  EXPECT_EQ(f.length, 40);
  EXPECT_NEAR(f.mass, 25 * kPi, 1e-9);
  EXPECT_NEAR(f.inertia, 312.5 * kPi, 1e-9);
  EXPECT_EQ(f.friction, 0.4);
  EXPECT_EQ(f.restitution, 0.6);
  EXPECT_TRUE(f.useCCD);
  auto copy = f.clone();
  const auto& c = static_cast<const ShapeFlipper&>(*copy);
  EXPECT_EQ(c.radius, 5);
  EXPECT_EQ(c.roundRadius, 5);
  EXPECT_NEAR(c.length, 40, 1e-12);
  const std::string round = "先端の丸め半径は根元の半径より小さくなければなりません";
  EXPECT_EQ(errorOf([] { ShapeFlipper s; }), round);
  EXPECT_EQ(errorOf([] { ShapeFlipper s(10, 10, 60); }), round);
  // A rounding of -2 is still smaller than a radius of -1, so this case gets past the comparison
  // of the two and is refused for its sign.
  EXPECT_EQ(errorOf([] { ShapeFlipper s(-1, -2, 20); }), "半径は正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeFlipper s(10, 5, 10); }), "半径は長さより小さくなければなりません");
}

TEST(GachaShapeFlipper, OneAngleOutlineNormalsSupportsAndBox) {
  ShapeFlipper f(10, 5, 60);
  f.sync(0, 0, 1, 0, 0, 1);
  // The core is a circle of radius 5 at the root joined to a point 40 away. Its tangents touch the
  // circle where the cosine is 5 / 40, giving x = 5 * 0.125 = 0.625 and y = 4.9608 on either side.
  EXPECT_NEAR(f.lowerNormalX, 0.625, 1e-4);
  EXPECT_NEAR(f.lowerNormalY, -4.9608, 1e-4);
  EXPECT_NEAR(f.upperNormalX, 0.625, 1e-4);
  EXPECT_NEAR(f.upperNormalY, 4.9608, 1e-4);
  struct Case {
    double dx;
    double dy;
    double x;
    double y;
  };
  const Case cases[] = {{1, 0, 40, 0}, {1, 1, 40, 0}, {0, 0, 40, 0}, {0, 1, 0, 5}, {-1, 0, -5, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dx);
    SCOPED_TRACE(k.dy);
    const GJKVertex v = supportOf(f, k.dx, k.dy);
    EXPECT_NEAR(v.x, k.x, 1e-12);
    EXPECT_NEAR(v.y, k.y, 1e-12);
  }
  // Supports describe the core alone; the box adds the rounding of 5 all round, so -5 becomes -10
  // and 40 becomes 45.
  expectBox(f, -10, 45, -10, 10);
}

TEST(GachaShapeFlipper, ATurnsRangeIsKeptAtItsEndsAndCollapsesElsewhere) {
  ShapeFlipper f(10, 5, 60);
  // Both matrices are unturned: the outline takes its range, 0 to 0.3, from the angles alone.
  f.syncCCD(0, 0, 0, 1, 0, 0, 1, 0, 0, 0.3, 1, 0, 0, 1);
  EXPECT_NEAR(f.upperNormalX, -0.8689, 1e-4);
  EXPECT_NEAR(f.upperNormalY, 4.9239, 1e-4);
  // The tip at the upper end, 40 * (cos 0.3, sin 0.3), is higher than the root circle. Adding the
  // rounding of 5 to 11.821 gives the box's top, while its right side still comes from the tip at
  // angle 0.
  const GJKVertex v = supportOf(f, 0, 1);
  EXPECT_NEAR(v.x, 38.213, 1e-3);
  EXPECT_NEAR(v.y, 11.821, 1e-3);
  expectBox(f, -10, 45, -10, 16.821, 1e-3);
  for (double kept : {0.3, 0.0}) {
    f.angle = kept;
    f.sync(0, 0, 1, 0, 0, 1);
    EXPECT_EQ(f.lowerAngle, 0);
    EXPECT_EQ(f.upperAngle, 0.3);
    EXPECT_NEAR(f.aabb.y2, 16.821, 1e-3);
  }
  // Only 0.00002 past the end already counts as elsewhere, and the sweep's angles must collapse
  // along with the outline's.
  f.angle = 0.30002;
  f.sync(0, 0, 1, 0, 0, 1);
  EXPECT_EQ(f.lowerAngle, 0.30002);
  EXPECT_EQ(f.upperAngle, 0.30002);
  EXPECT_EQ(f.sweep.a1, 0.30002);
  EXPECT_EQ(f.sweep.a2, 0.30002);
}

TEST(GachaShapeFlipper, PartsOfTheTurnAreInAngleOrder) {
  ShapeFlipper f(10, 5, 60);
  f.sweep.a1 = 0.5;
  f.sweep.a2 = 0.1;
  // The arguments are fractions of the turn from a1 to a2; equal fractions give one direction.
  f.updateShapeData(0, 0);
  EXPECT_EQ(f.lowerDirectionX, f.upperDirectionX);
  EXPECT_EQ(f.lowerDirectionY, f.upperDirectionY);
  // Turning toward smaller angles, the lower end is the second fraction's.
  f.updateShapeData(0, 1);
  EXPECT_NEAR(f.lowerDirectionY, std::sin(0.1), 1e-12);
  EXPECT_NEAR(f.upperDirectionY, std::sin(0.5), 1e-12);
}

TEST(GachaShapeFlipper, ARightFlippersOutlinePointsItsWayBeforeItsFirstTurn) {
  ShapeFlipper f(10, 5, 60, nullptr, kPi);
  f.angle = kPi;
  f.sync(0, 0, 1, 0, 0, 1);
  // The left flipper's -10 to 45 mirrored: the tip's core at -40 less the rounding of 5.
  EXPECT_NEAR(f.aabb.x1, -45, 1e-9);
  EXPECT_NEAR(f.aabb.x2, 10, 1e-9);
}

}  // namespace
}  // namespace gacha_physics::collision::shape
