// Circle against circle and against ring: contact geometry, strict bounds,
// the coincident case, the swept test of two circles and the flipped order.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/collision/narrowphase/CircleCircleDetector.hpp"
#include "physics/collision/narrowphase/CircleDonutDetector.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Field.hpp"

namespace physics::collision::narrowphase {
namespace {

using dynamics::Body;
using dynamics::constraint::contact::Contact;
using physics::testing::errorOf;
using physics::testing::Field;

TEST(CircleCircleDetector, CoincidentCentresPushAlongPlusX) {
  Field f;
  Body& a = f.ball(10, 20, 5);
  Body& b = f.ball(10, 20, 3);
  Contact c;
  CircleCircleDetector().detect(f.circleOf(a), f.circleOf(b), c);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.nx, 1);
  EXPECT_EQ(c.contactInfo1.ny, 0);
  EXPECT_EQ(c.contactInfo1.overlap, 8 - 0.000001);
  EXPECT_EQ(c.contactInfo1.x, 11);
  EXPECT_EQ(c.contactInfo1.y, 20);
  EXPECT_EQ(c.contactInfo1.id, 0);
}

TEST(CircleCircleDetector, CentresCloserThanTheRootCanTellCountAsCoincident) {
  // 1e-7 apart: the six-decimal square root of the distance is 0, so a
  // normal built from it would be NaN.
  Field f;
  Body& a = f.ball(10, 20, 5);
  Body& b = f.ball(10, 20 + 1e-7, 3);
  Contact c;
  CircleCircleDetector().detect(f.circleOf(a), f.circleOf(b), c);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.nx, 1);
  EXPECT_EQ(c.contactInfo1.ny, 0);
  EXPECT_EQ(c.contactInfo1.overlap, 8 - 0.000001);
  EXPECT_FALSE(std::isnan(c.contactInfo1.x) || std::isnan(c.contactInfo1.y));
}

TEST(CircleCircleDetector, OverlapAlongTheLineOfCentresAndStrictTouching) {
  Field f;
  Body& a = f.ball(0, 0, 5);
  Body& b = f.ball(0, 6, 3);
  Contact c;
  CircleCircleDetector d;
  d.detect(f.circleOf(a), f.circleOf(b), c);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.nx, 0);
  EXPECT_EQ(c.contactInfo1.ny, 1);
  EXPECT_EQ(c.contactInfo1.overlap, 2);
  // Midway between (0, 5) and (0, 3).
  EXPECT_EQ(c.contactInfo1.y, 4);
  // The other order: the normal turns round.
  d.detect(f.circleOf(b), f.circleOf(a), c);
  EXPECT_EQ(c.contactInfo1.ny, -1);
  EXPECT_EQ(c.contactInfo1.y, 4);

  // Exactly R apart: no contact, and the count is reset.
  b.y = 8;
  b.syncShapes();
  d.detect(f.circleOf(a), f.circleOf(b), c);
  EXPECT_EQ(c.numContactInfo, 0);
}

struct SweepCase {
  const char* name;
  double ax, ay, avx, avy;
  double bx, by, bvx, bvy;
  double expectedA, expectedB;
};

TEST(CircleCircleDetector, SweptTestLimitsBothBodies) {
  const SweepCase cases[] = {
      // 16 units per step at a resting circle 20 ahead: first touch after
      // 10, plus the slop of 2.
      {"head-on", 0, 0, 16, 0, 20, 0, 0, 0, 0.75, 0.75},
      // The moving one second: the relative motion is the same.
      {"resting first", 20, 0, 0, 0, 0, 0, 16, 0, 0.75, 0.75},
      {"same velocity", 0, 0, 16, 0, 20, 0, 16, 0, 1, 1},
      {"overlapping at the start", 0, 0, 16, 0, 8, 0, 0, 0, 1, 1},
      {"moving apart", 0, 0, -16, 0, 20, 0, 0, 0, 1, 1},
      {"missing", 0, 0, 16, 0, 20, 11, 0, 0, 1, 1},
      // First touch within the last 2 units: the ratio would exceed 1.
      {"touch near the end", 0, 0, 11, 0, 20, 0, 0, 0, 1, 1},
      {"no relative motion", 0, 0, 0.000001, 0, 30, 0, 0, 0, 1, 1},
  };
  for (const SweepCase& k : cases) {
    SCOPED_TRACE(k.name);
    Field f;
    Body& a = f.ball(k.ax, k.ay, 5);
    Body& b = f.ball(k.bx, k.by, 5);
    a.linearVelocityX = k.avx;
    a.linearVelocityY = k.avy;
    b.linearVelocityX = k.bvx;
    b.linearVelocityY = k.bvy;
    a.syncShapesCCD();
    b.syncShapesCCD();
    CircleCircleDetector().CCD(f.circleOf(a), f.circleOf(b));
    EXPECT_EQ(a.maxStepRatio, k.expectedA);
    EXPECT_EQ(b.maxStepRatio, k.expectedB);
  }
}

TEST(CircleCircleDetector, SweptTestNeverRaisesARatio) {
  Field f;
  Body& a = f.ball(0, 0, 5);
  Body& b = f.ball(20, 0, 5);
  a.linearVelocityX = 16;
  a.syncShapesCCD();
  b.syncShapesCCD();
  a.maxStepRatio = 0.3;
  CircleCircleDetector().CCD(f.circleOf(a), f.circleOf(b));
  EXPECT_EQ(a.maxStepRatio, 0.3);
  EXPECT_EQ(b.maxStepRatio, 0.75);
}

struct RingCase {
  double distance;
  int count;
  double overlap;
  // +1: the normal points toward the ring's centre; -1: away from it.
  double toward;
};

TEST(CircleDonutDetector, InnerAndOuterEdgesOfTheBand) {
  // Inner radius 20, band 10, ball radius 5; the ball lies on the ring's
  // -x side.
  const RingCase cases[] = {
      {18, 1, 3, -1}, {32, 1, 3, 1}, {25, 1, 10, 1}, {15, 0, 0, 0},
      {14, 0, 0, 0},  {35, 0, 0, 0}, {36, 0, 0, 0},  {0, 0, 0, 0},
  };
  for (const RingCase& k : cases) {
    SCOPED_TRACE(k.distance);
    Field f;
    Body& ring = f.body(100, 50, f.make<shape::ShapeDonut>(20, 10), dynamics::BodyType::Static);
    Body& ball = f.ball(100 - k.distance, 50, 5);
    Contact c;
    CircleDonutDetector(false).detect(f.circleOf(ball), *ring._shapeList, c);
    ASSERT_EQ(c.numContactInfo, k.count);
    if (k.count == 0) continue;
    EXPECT_EQ(c.contactInfo1.overlap, k.overlap);
    EXPECT_EQ(c.contactInfo1.nx, k.toward);
    EXPECT_EQ(c.contactInfo1.ny, 0);
    EXPECT_EQ(c.contactInfo1.y, 50);

    // Ring first: the same point and overlap, the normal negated.
    Contact r;
    CircleDonutDetector(true).detect(*ring._shapeList, f.circleOf(ball), r);
    ASSERT_EQ(r.numContactInfo, 1);
    EXPECT_EQ(r.contactInfo1.x, c.contactInfo1.x);
    EXPECT_EQ(r.contactInfo1.y, c.contactInfo1.y);
    EXPECT_EQ(r.contactInfo1.overlap, c.contactInfo1.overlap);
    EXPECT_EQ(r.contactInfo1.nx, -c.contactInfo1.nx);
  }
}

TEST(CircleDonutDetector, ContactPointsLieMidwayToTheTouchedEdge) {
  Field f;
  Body& ring = f.body(0, 0, f.make<shape::ShapeDonut>(20, 10), dynamics::BodyType::Static);
  Body& ball = f.ball(-18, 0, 5);
  Contact c;
  CircleDonutDetector d;
  d.detect(f.circleOf(ball), *ring._shapeList, c);
  // Between the ball's far point (-23) and the inner edge (-20).
  EXPECT_EQ(c.contactInfo1.x, -21.5);
  ball.x = -32;
  ball.syncShapes();
  d.detect(f.circleOf(ball), *ring._shapeList, c);
  // Between the ball's near point (-27) and the outer edge (-30).
  EXPECT_EQ(c.contactInfo1.x, -28.5);
}

TEST(CircleDonutDetector, BallLargerThanTheHoleNearTheCentreDoesNotTouch) {
  Field f;
  Body& ring = f.body(0, 0, f.make<shape::ShapeDonut>(4, 10), dynamics::BodyType::Static);
  Body& ball = f.ball(0.5, 0, 5);
  Contact c;
  CircleDonutDetector().detect(f.circleOf(ball), *ring._shapeList, c);
  EXPECT_EQ(c.numContactInfo, 0);
  // Off centre by more than rc - ri it reaches the inner edge.
  ball.x = 2;
  ball.syncShapes();
  CircleDonutDetector().detect(f.circleOf(ball), *ring._shapeList, c);
  ASSERT_EQ(c.numContactInfo, 1);
  // d - (ri - rc) = 2 + 1.
  EXPECT_EQ(c.contactInfo1.overlap, 3);
}

TEST(CircleDonutDetector, NearlyCoincidentCentresWithTheHoleAsWideAsTheBallGiveNoContact) {
  // Inner radius equal to the ball's: the bound passes any distance above
  // 0, but the root of one below 1e-6 is 0.
  Field f;
  Body& ring = f.body(0, 0, f.make<shape::ShapeDonut>(5, 10), dynamics::BodyType::Static);
  Body& ball = f.ball(1e-7, 0, 5);
  Contact c;
  CircleDonutDetector().detect(f.circleOf(ball), *ring._shapeList, c);
  EXPECT_EQ(c.numContactInfo, 0);
}

TEST(CollisionDetector, BaseOperationsAreRefused) {
  Field f;
  Body& a = f.ball(0, 0, 1);
  Contact c;
  CollisionDetector base;
  EXPECT_EQ(errorOf([&] { base.detect(f.circleOf(a), f.circleOf(a), c); }), "Interal Error");
  EXPECT_EQ(errorOf([&] { base.CCD(f.circleOf(a), f.circleOf(a)); }), "Interal Error");
}

}  // namespace
}  // namespace physics::collision::narrowphase
