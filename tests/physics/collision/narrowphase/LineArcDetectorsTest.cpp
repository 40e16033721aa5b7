// A circle against a segment (one- and two-sided, with its swept test) and
// against an arc band.
#include <gtest/gtest.h>

#include "physics/collision/narrowphase/CircleLineDetector.hpp"
#include "physics/collision/narrowphase/CircleWifiDetector.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/support/Field.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::narrowphase {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using dynamics::constraint::contact::Contact;
using physics::testing::Field;
using MathFixed = ::vavuzav::common::math::MathFixed;

// The body stands at the origin unturned, so the end points given are world coordinates. For a
// segment running toward +x, oneSide 1 blocks a circle on the -y side and -1 one on the +y side,
// while 0 blocks both.
shape::Shape& line(Field& f, double x1, double y1, double x2, double y2, int oneSide = 0) {
  return *f.body(0, 0, f.make<shape::ShapeLine>(x1, y1, x2, y2, oneSide), BodyType::Static)._shapeList;
}

// The point, normal and overlap are compared only when count is 1. The normal runs from the circle
// toward the segment, so a centre below the line expects ny = +1, and overlap is the radius 5 less
// the distance: 5 - 3 = 2.
struct LineCase {
  const char* name;
  int oneSide;
  double cx, cy;
  int count;
  double px, py, nx, ny, overlap;
};

TEST(CircleLineDetector, ClosestPointOfTheSegmentAndTheOpenSide) {
  // Distance from the centre (12, 2) to the end point (10, 0), the root of 4 + 4, about 2.83,
  // which leaves an overlap of about 2.17. The normal is spelled -2 * (1 / d) because the
  // comparison is exact and -2 / d could round differently.
  const double d = MathFixed::sqrt(8);
  const LineCase cases[] = {
      {"below, two-sided", 0, 5, -3, 1, 5, 0, 0, 1, 2},
      {"above, two-sided", 0, 5, 3, 1, 5, 0, 0, -1, 2},
      {"blocking side of a one-sided line", 1, 5, -3, 1, 5, 0, 0, 1, 2},
      {"open side of a one-sided line", 1, 5, 3, 0, 0, 0, 0, 0, 0},
      {"open side when reversed", -1, 5, -3, 0, 0, 0, 0, 0, 0},
      {"blocking side when reversed", -1, 5, 3, 1, 5, 0, 0, -1, 2},
      {"beyond an end point", 0, 12, 2, 1, 10, 0, -2 * (1 / d), -2 * (1 / d), 5 - d},
      {"centre on the segment", 0, 5, 0, 0, 0, 0, 0, 0, 0},
      {"exactly at the radius", 0, 5, -5, 0, 0, 0, 0, 0, 0},
      // Within a millionth of the segment: the root of the distance is 0.
      {"closer than the root can tell", 0, 5, -1e-7, 0, 0, 0, 0, 0, 0},
  };
  for (const LineCase& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    shape::Shape& l = line(f, 0, 0, 10, 0, k.oneSide);
    Body& ball = f.ball(k.cx, k.cy, 5);
    Contact c;
    // Starts at 1 so that the cases expecting 0 show the detector clearing an old count rather
    // than merely leaving a fresh contact empty.
    c.numContactInfo = 1;
    CircleLineDetector(false).detect(f.circleOf(ball), l, c);
    ASSERT_EQ(c.numContactInfo, k.count);
    if (k.count == 0) continue;
    const ContactInfo& i = c.contactInfo1;
    EXPECT_EQ(i.x, k.px);
    EXPECT_EQ(i.y, k.py);
    EXPECT_EQ(i.nx, k.nx);
    EXPECT_EQ(i.ny, k.ny);
    EXPECT_EQ(i.overlap, k.overlap);
    EXPECT_EQ(i.id, 0);

    Contact r;
    // With the line passed first, the point and the overlap must stay the same and only the normal
    // turns round. Negating a zero component gives -0.0, which still compares equal to 0.
    CircleLineDetector(true).detect(l, f.circleOf(ball), r);
    ASSERT_EQ(r.numContactInfo, 1);
    EXPECT_EQ(r.contactInfo1.x, k.px);
    EXPECT_EQ(r.contactInfo1.y, k.py);
    EXPECT_EQ(r.contactInfo1.nx, -k.nx);
    EXPECT_EQ(r.contactInfo1.ny, -k.ny);
    EXPECT_EQ(r.contactInfo1.overlap, k.overlap);
  }
}

// The centre travels from (x1, y1) to (x2, y2) in one step. The expected value is the ball's
// maxStepRatio afterwards, where 1 means the step is not limited.
struct SweptLineCase {
  const char* name;
  int oneSide;
  double x1, y1, x2, y2;
  double expected;
};

// A limited ratio is the travel up to first touch plus 2, divided by the path length. From y = -20
// the face is touched at y = -5, after 15 units, giving 17 / 40 = 0.425. From the open side at x =
// 3, the end point (0, 0) is touched at y = 4, since 9 + 16 = 25, giving 18 / 40. On the path of
// 16 units, 15 + 2 passes the end, so the ratio stays 1.
TEST(CircleLineDetector, SweptTestAgainstTheFaceAndTheEndPoints) {
  // The segment (0, 0)-(10, 0); a circle of radius 5.
  const SweptLineCase cases[] = {
      // The face is reached after 15 of 40 units.
      {"through the face", 0, 5, -20, 5, 20, (15.0 + 2) / 40},
      {"through the face from the other side", 0, 5, 20, 5, -20, (15.0 + 2) / 40},
      {"one-sided, from its blocking side", 1, 3, -20, 3, 20, (15.0 + 2) / 40},
      {"reversed one-sided, from its blocking side", -1, 3, 20, 3, -20, (15.0 + 2) / 40},
      // No face candidate; the end point (0, 0) is met after 16 units.
      {"one-sided, from its open side", 1, 3, 20, 3, -20, (16.0 + 2) / 40},
      {"parallel to the line", 0, -20, 3, 20, 3, (16.0 + 2) / 40},
      // The near end point overlaps at the start (no candidate); the far one
      // is met after 8 units.
      {"overlapping an end point at the start", 0, 13, 0, -27, 0, (8.0 + 2) / 40},
      {"first touch within the last 2 units", 0, 5, -20, 5, -4, 1},
      {"too short a motion", 0, 5, -5.000001, 5, -5.0000015, 1},
      {"missing", 0, 20, -20, 20, 20, 1},
  };
  for (const SweptLineCase& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    shape::Shape& l = line(f, 0, 0, 10, 0, k.oneSide);
    Body& ball = f.ball(k.x1, k.y1, 5);
    // The velocity equals the whole displacement because a step lasts one unit of time. It must be
    // set before syncShapesCCD, which takes the swept path from it.
    ball.linearVelocityX = k.x2 - k.x1;
    ball.linearVelocityY = k.y2 - k.y1;
    ball.syncShapesCCD();
    CircleLineDetector(true).CCD(l, f.circleOf(ball));
    EXPECT_EQ(ball.maxStepRatio, k.expected);
    // Only the moving ball is limited; the line's own body keeps its full step.
    EXPECT_EQ(l.parent->maxStepRatio, 1);
  }
}

// The difference is wrapped into the half-open range from -pi up to but not including pi, so both
// pi and -pi come out as -pi. A difference of 6.2 becomes about -0.083, and 10 needs two full
// turns taken off, because 10 - 2 pi is still about 3.72.
TEST(CircleWifiDetector, NormalizedAngleDiff) {
  const double pi = 3.141592653589793;
  EXPECT_EQ(CircleWifiDetector::normalizedAngleDiff(0, 0), 0);
  EXPECT_EQ(CircleWifiDetector::normalizedAngleDiff(pi, 0), -pi);
  EXPECT_EQ(CircleWifiDetector::normalizedAngleDiff(-pi, 0), -pi);
  EXPECT_NEAR(CircleWifiDetector::normalizedAngleDiff(3.1, -3.1), 6.2 - 2 * pi, 1e-12);
  EXPECT_NEAR(CircleWifiDetector::normalizedAngleDiff(-3.1, 3.1), 2 * pi - 6.2, 1e-12);
  EXPECT_NEAR(CircleWifiDetector::normalizedAngleDiff(10, 0), 10 - 4 * pi, 1e-12);
}

struct ArcCase {
  const char* name;
  double cx, cy, radius;
  int count;
  double px, py, nx, ny, overlap;
};

// Between the end angles the nearest point lies on the rim closer to the centre: from x = 35 it is
// (30, 0), 5 away, so radius 6 overlaps by 1, while from x = 36 the distance equals the radius and
// does not count. At the arc's centre no direction is nearer than another, and the middle of the
// opening, (20, 0), is expected.
TEST(CircleWifiDetector, NearestPointOfTheBand) {
  // Band from 20 to 30 about the origin, opening +-0.5 about +x.
  const ArcCase cases[] = {
      {"outside the outer rim", 35, 0, 6, 1, 30, 0, -1, 0, 1},
      {"inside the inner rim", 15, 0, 6, 1, 20, 0, 1, 0, 1},
      {"at the arc's centre, larger than the hole", 0, 0, 21, 1, 20, 0, 1, 0, 1},
      {"at the arc's centre, smaller than the hole", 0, 0, 19, 0, 0, 0, 0, 0, 0},
      {"beyond the opening", -25, 0, 6, 0, 0, 0, 0, 0, 0},
      {"clear of the outer rim", 36, 0, 6, 0, 0, 0, 0, 0, 0},
  };
  for (const ArcCase& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    shape::Shape& arc = *f.body(0, 0, f.make<shape::ShapeWifi>(20, 10, 0.5), BodyType::Static)._shapeList;
    Body& ball = f.ball(k.cx, k.cy, k.radius);
    Contact c;
    CircleWifiDetector(false).detect(f.circleOf(ball), arc, c);
    ASSERT_EQ(c.numContactInfo, k.count);
    if (k.count == 0) continue;
    EXPECT_EQ(c.contactInfo1.x, k.px);
    EXPECT_EQ(c.contactInfo1.y, k.py);
    EXPECT_EQ(c.contactInfo1.nx, k.nx);
    EXPECT_EQ(c.contactInfo1.ny, k.ny);
    EXPECT_EQ(c.contactInfo1.overlap, k.overlap);
    // The swapped order is checked by its x normal and overlap alone.
    Contact r;
    CircleWifiDetector(true).detect(arc, f.circleOf(ball), r);
    EXPECT_EQ(r.contactInfo1.nx, -k.nx);
    EXPECT_EQ(r.contactInfo1.overlap, k.overlap);
  }
}

// A centre between the rims and within the opening still counts as a contact, with overlap 0 and
// the point at the centre itself. Unlike the other contacts here, the normal is (1, 0) in both
// orders and is not negated. The small y offset would give a radial normal a y of about 4e-6, so
// the exact 0 tells the two apart.
TEST(CircleWifiDetector, CentreInTheBandTouchesWithoutDepthInBothOrders) {
  Field f;
  shape::Shape& arc = *f.body(0, 0, f.make<shape::ShapeWifi>(20, 10, 0.5), BodyType::Static)._shapeList;
  Body& ball = f.ball(25, 0.0001, 3);
  for (bool flipped : {false, true}) {
    Contact c;
    CircleWifiDetector d(flipped);
    if (flipped) {
      d.detect(arc, f.circleOf(ball), c);
    } else {
      d.detect(f.circleOf(ball), arc, c);
    }
    ASSERT_EQ(c.numContactInfo, 1);
    EXPECT_EQ(c.contactInfo1.overlap, 0);
    EXPECT_EQ(c.contactInfo1.nx, 1);
    EXPECT_EQ(c.contactInfo1.ny, 0);
    EXPECT_EQ(c.contactInfo1.x, 25);
    EXPECT_EQ(c.contactInfo1.y, 0.0001);
  }
}

// The centre is 0.3 past the end angle. Its projection on the end edge lies 25 cos 0.3, about
// 23.88, from the origin, which is between the rims at 20 and 30, so the foot is on the edge
// itself and not a corner. The distance across is 25 sin 0.3, about 7.39, leaving an overlap of
// about 0.61 for radius 8.
TEST(CircleWifiDetector, BeyondTheEndAngleTheStraightEndEdgeIsMet) {
  Field f;
  shape::Shape& arc = *f.body(0, 0, f.make<shape::ShapeWifi>(20, 10, 0.5), BodyType::Static)._shapeList;
  // 25 out at angle 0.8, past the end at 0.5.
  Body& ball = f.ball(25 * MathFixed::cos(0.8), 25 * MathFixed::sin(0.8), 8);
  Contact c;
  CircleWifiDetector().detect(f.circleOf(ball), arc, c);
  ASSERT_EQ(c.numContactInfo, 1);
  const ContactInfo& i = c.contactInfo1;
  // On the end edge at angle 0.5, at the projection of the centre on it.
  // (The six-decimal sines and cosines leave errors of some 1e-5.)
  EXPECT_NEAR(MathFixed::atan2(i.y, i.x), 0.5, 1e-5);
  EXPECT_NEAR(MathFixed::sqrt(i.x * i.x + i.y * i.y), 25 * MathFixed::cos(0.3), 1e-4);
  EXPECT_NEAR(i.overlap, 8 - 25 * MathFixed::sin(0.3), 1e-4);
  // From the centre toward the edge, which lies on the side of smaller
  // angles: across the edge's direction (cos 0.5, sin 0.5).
  EXPECT_GT(i.nx * MathFixed::sin(0.5) - i.ny * MathFixed::cos(0.5), 0.9999);
}

TEST(CircleWifiDetector, ArcsGetNoSweptTest) {
  Field f;
  shape::Shape& arc = *f.body(0, 0, f.make<shape::ShapeWifi>(20, 10, 0.5), BodyType::Static)._shapeList;
  Body& ball = f.ball(-100, 0, 5);
  // The path runs from x = -100 to 100, straight through the band on the +x side, yet the step
  // stays unlimited.
  ball.linearVelocityX = 200;
  ball.syncShapesCCD();
  CircleWifiDetector().CCD(f.circleOf(ball), arc);
  EXPECT_EQ(ball.maxStepRatio, 1);
}

}  // namespace
}  // namespace physics::collision::narrowphase
