// A circle against a rectangle and a sector: contacts from the distance
// query's closest points, the penetration rules with their tie orders, the
// flipped order, and an unsettled query.
#include <gtest/gtest.h>

#include "physics/collision/narrowphase/CircleRectDetector.hpp"
#include "physics/collision/narrowphase/CircleSectorDetector.hpp"
#include "physics/collision/narrowphase/Distance.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/support/Field.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using dynamics::constraint::contact::Contact;
using physics::testing::Field;
using shape::ShapeRect;
using shape::ShapeSector;
using MathFixed = ::vavuzav::common::math::MathFixed;

ShapeRect& rect(Field& f, double x, double y, double w, double h, double angle = 0) {
  auto& s = f.make<ShapeRect>(w, h);
  Body& b = f.body(x, y, s, BodyType::Static);
  b.angle = angle;
  b.syncShapes();
  return s;
}

ShapeSector& sector(Field& f, double radius, double centralAngle) {
  auto& s = f.make<ShapeSector>(radius, centralAngle);
  f.body(0, 0, s, BodyType::Static);
  return s;
}

// Runs the detector in both orders and checks that they agree.
template <class D>
ContactInfo detectBothOrders(shape::Shape& circle, shape::Shape& other, int& count) {
  Contact c;
  D(false).detect(circle, other, c);
  Contact r;
  D(true).detect(other, circle, r);
  EXPECT_EQ(r.numContactInfo, c.numContactInfo);
  count = c.numContactInfo;
  if (count > 0) {
    EXPECT_EQ(r.contactInfo1.x, c.contactInfo1.x);
    EXPECT_EQ(r.contactInfo1.y, c.contactInfo1.y);
    EXPECT_EQ(r.contactInfo1.overlap, c.contactInfo1.overlap);
    EXPECT_EQ(r.contactInfo1.nx, -c.contactInfo1.nx);
    EXPECT_EQ(r.contactInfo1.ny, -c.contactInfo1.ny);
  }
  return c.contactInfo1;
}

TEST(CircleRectDetector, ClearOfTheRectangleTheClosestPointGivesTheNormal) {
  struct Case {
    const char* name;
    double cx, cy;
    int count;
    double nx, ny, overlap;
  } cases[] = {
      {"5 from the +x face", 15, 2, 1, -1, 0, 1},
      {"near the corner", 13, 9, 1, -0.6, -0.8, 1},
      {"at the radius", 16, 2, 0, 0, 0, 0},
      {"beyond the radius", 20, 2, 0, 0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    ShapeRect& r = rect(f, 0, 0, 20, 10);
    Body& ball = f.ball(k.cx, k.cy, 6);
    int count = 0;
    const ContactInfo i = detectBothOrders<CircleRectDetector>(f.circleOf(ball), r, count);
    ASSERT_EQ(count, k.count);
    if (count == 0) continue;
    EXPECT_DOUBLE_EQ(i.nx, k.nx);
    EXPECT_DOUBLE_EQ(i.ny, k.ny);
    EXPECT_DOUBLE_EQ(i.x, k.cx + k.nx * 6);
    EXPECT_DOUBLE_EQ(i.y, k.cy + k.ny * 6);
    EXPECT_DOUBLE_EQ(i.overlap, k.overlap);
  }
}

TEST(CircleRectDetector, CentreInsideIsPushedOutThroughTheNearestFace) {
  const double angle = 0.3;
  const double c = MathFixed::cos(angle);
  const double s = MathFixed::sin(angle);
  struct Case {
    const char* name;
    double lx, ly;
    // The expected normal in local coordinates, and the face depth.
    double nlx, nly, depth;
  } cases[] = {
      {"near the -x face", -8, 1, 1, 0, 2},
      {"near the +x face", 7, -1, -1, 0, 3},
      {"near the -y face", 2, -4, 0, 1, 1},
      {"near the +y face", -2, 4.5, 0, -1, 0.5},
      // Ties: +x over -x, +y over -y, a y face over an x face.
      {"centre of the rectangle", 0, 0, 0, -1, 5},
      {"as near -x as -y", -9, -4, 0, 1, 1},
      {"as near +x as +y", 9, 4, 0, -1, 1},
      // 0.05 outside the +x face: within 0.1, so the penetration rule.
      {"just outside a face", 10.05, 0, -1, 0, -0.05},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    ShapeRect& r = rect(f, 50, 60, 20, 10, angle);
    // Local (lx, ly) in the world: centre + lx (c, s) + ly (-s, c).
    Body& ball = f.ball(50 + k.lx * c - k.ly * s, 60 + k.lx * s + k.ly * c, 6);
    int count = 0;
    const ContactInfo i = detectBothOrders<CircleRectDetector>(f.circleOf(ball), r, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(i.nx, k.nlx * r.basis00 + k.nly * r.basis01);
    EXPECT_EQ(i.ny, k.nlx * r.basis10 + k.nly * r.basis11);
    // The six-decimal basis is orthonormal only to some 1e-6.
    EXPECT_NEAR(i.overlap, 6 + k.depth, 1e-4);
    EXPECT_EQ(i.x, f.circleOf(ball).x + i.nx * 6);
  }
}

TEST(CircleSectorDetector, ClearOfTheSectorTheClosestPointGivesTheNormal) {
  Field f;
  ShapeSector& s = sector(f, 20, 1.0);
  // Beyond the arc on the axis: the arc's point (20, 0) is the closest.
  Body& ball = f.ball(24, 0, 6);
  int count = 0;
  const ContactInfo i = detectBothOrders<CircleSectorDetector>(f.circleOf(ball), s, count);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(i.nx, -1, 1e-6);
  EXPECT_NEAR(i.ny, 0, 1e-6);
  EXPECT_NEAR(i.overlap, 2, 1e-5);
}

TEST(CircleSectorDetector, CentreInsideIsPushedOutThroughTheNearestEdgeOrTheArc) {
  Field f;
  ShapeSector& s = sector(f, 20, 1.0);
  const double m1x = s.d1y;
  const double m1y = -s.d1x;
  const double m2x = -s.d2y;
  const double m2y = s.d2x;
  // The first edge's side of the axis.
  const double side1 = s.d1y < 0 ? -4.0 : 4.0;
  enum class Side { First, Second, Arc };
  struct Case {
    const char* name;
    double cx, cy;
    Side expected;
  } cases[] = {
      {"near the arc", 18, 0, Side::Arc},
      // On the axis, equally deep behind both edges and deeper behind the
      // arc: the second edge wins.
      {"on the axis near the apex", 5, 0, Side::Second},
      {"near the first edge", 10, side1, Side::First},
      {"near the second edge", 10, -side1, Side::Second},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Body& ball = f.ball(k.cx, k.cy, 6);
    int count = 0;
    const ContactInfo i = detectBothOrders<CircleSectorDetector>(f.circleOf(ball), s, count);
    ASSERT_EQ(count, 1);
    switch (k.expected) {
      case Side::Arc: {
        const double g = MathFixed::sqrt(k.cx * k.cx + k.cy * k.cy);
        EXPECT_EQ(i.nx, -k.cx * (1 / g));
        EXPECT_EQ(i.overlap, 6 + (20 - g));
        break;
      }
      case Side::First:
        EXPECT_EQ(i.nx, m1x);
        EXPECT_EQ(i.ny, m1y);
        EXPECT_EQ(i.overlap, 6 + (k.cx * m1x + k.cy * m1y));
        break;
      case Side::Second:
        EXPECT_EQ(i.nx, m2x);
        EXPECT_EQ(i.ny, m2y);
        EXPECT_EQ(i.overlap, 6 + (k.cx * m2x + k.cy * m2y));
        break;
    }
  }
}

TEST(CircleSectorDetector, AQueryThatDoesNotSettleGivesNoContact) {
  // The sector and point of the distance query that does not settle; a
  // circle large enough to reach the sector from there.
  Field f;
  auto& s = f.make<ShapeSector>(8.7401542716036786, 2.789255490304523);
  Body& b = f.body(66.482650773589029, 198.06256828690027, s, BodyType::Static);
  b.angle = 3.4811684851451057;
  b.syncShapes();
  Body& ball = f.ball(107.50344767864783, 231.36577237853496, 50);
  // An earlier query leaves closest points behind.
  Distance::gjkDistance(0, 0, 0, 0, s, Distance::Pose::Present, s.x, s.y);
  Contact c;
  CircleSectorDetector().detect(f.circleOf(ball), s, c);
  EXPECT_EQ(c.numContactInfo, 0);
}

TEST(CircleRectDetector, SweptTestStopsAFastBallShortOfTheBlock) {
  Field f;
  ShapeRect& r = rect(f, 0, 41, 400, 20);
  r.parent->syncShapesCCD();
  Body& ball = f.ball(0, 0, 5);
  ball.linearVelocityY = 40;
  ball.syncShapesCCD();
  CircleRectDetector(true).CCD(r, f.circleOf(ball));
  EXPECT_EQ(ball.maxStepRatio, 0.6875);
}

TEST(CircleSectorDetector, SweptTestStopsAFastBallShortOfTheSector) {
  Field f;
  ShapeSector& s = sector(f, 20, 1.0);
  s.parent->syncShapesCCD();
  // Along the axis toward the arc at (20, 0), 42 units from x = 65: the
  // pieces end at 44, 33.5, 28.25, 25.625 (all clear) and 24.3125, 4.3125
  // from the arc, which is accepted.
  Body& ball = f.ball(65, 0, 5);
  ball.linearVelocityX = -42;
  ball.syncShapesCCD();
  CircleSectorDetector().CCD(f.circleOf(ball), s);
  EXPECT_EQ(ball.maxStepRatio, 0.96875);
}

}  // namespace
}  // namespace physics::collision::narrowphase
