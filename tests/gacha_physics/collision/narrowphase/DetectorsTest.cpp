// The narrow phase's choice of detector and the analytic detectors: contact
// points, normals and depths, and the step ratios of continuous collision.
#include <gtest/gtest.h>

#include <memory>

#include "gacha_physics/collision/narrowphase/NarrowPhase.hpp"
#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "lang/TextError.hpp"

namespace gacha_physics::collision::narrowphase {
namespace detectorsTest {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using shape::ShapeCircle;
using shape::ShapeLine;
using Contact = dynamics::constraint::contact::Contact;

void placeCircle(ShapeCircle& c, double x, double y) {
  c.x = x;
  c.y = y;
}

struct Found {
  std::int32_t numContactInfo;
  ContactInfo contactInfo1;
};

Found detected(NarrowPhase& np, shape::Shape& a, shape::Shape& b) {
  Contact c;
  c.shape1 = &a;
  c.shape2 = &b;
  np.detect(c);
  return {c.numContactInfo, c.contactInfo1};
}

TEST(GachaCircleCircle, TouchesStrictlyInsideTheSumOfTheRadii) {
  NarrowPhase np;
  ShapeCircle a(1);
  ShapeCircle b(2);
  placeCircle(a, 0, 0);
  placeCircle(b, 3, 0);
  EXPECT_FALSE(np.touching(a, b));
  placeCircle(b, 2.999, 0);
  Found c = detected(np, a, b);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.nx, 1);
  EXPECT_EQ(c.contactInfo1.ny, 0);
  EXPECT_NEAR(c.contactInfo1.overlap, 0.001, 1e-12);
  EXPECT_NEAR(c.contactInfo1.x, 0.9995, 1e-12);
  EXPECT_EQ(c.contactInfo1.id, 0);
}

TEST(GachaCircleCircle, CoincidentCentresPushAlongX) {
  NarrowPhase np;
  ShapeCircle a(3);
  ShapeCircle b(1);
  placeCircle(a, 5, 7);
  placeCircle(b, 5, 7);
  Found c = detected(np, a, b);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.nx, 1);
  EXPECT_EQ(c.contactInfo1.ny, 0);
  EXPECT_EQ(c.contactInfo1.overlap, 4 - 0.000001);
  EXPECT_NEAR(c.contactInfo1.x, 5 + (3 - 1) / 2.0, 1e-9);
  EXPECT_EQ(c.contactInfo1.y, 7);
}

// Circle a at the origin stands still; b moves toward it along -x.
TEST(GachaCircleCircle, ContinuousCollisionLowersBothRatiosToTheFirstTouchPlusSlop) {
  struct Case {
    double start;   // b's start on x
    double before;  // b's ratio before
    double wantB;
    double wantA;
  };
  // Radii 1 and 1; b moves 10 along -x. Starting at 5 it first touches
  // after 3: (3 + 2) / 10. From 11 the touch at 9 would give 1.1; from 1.5
  // the circles overlap at the start.
  const Case cases[] = {{5, 1, 0.5, 0.5}, {5, 0.4, 0.4, 0.5}, {11, 1, 1, 1}, {1.5, 1, 1, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.start);
    ShapeCircle a(1);
    ShapeCircle b(1);
    Body ba(0, 0, &a);
    Body bb(k.start, 0, &b);
    bb.maxStepRatio = k.before;
    a.sweep.x1 = a.sweep.x2 = 0;
    b.sweep.x1 = k.start;
    b.sweep.x2 = k.start - 10;
    NarrowPhase np;
    Contact c;
    c.shape1 = &a;
    c.shape2 = &b;
    np.CCD(c);
    EXPECT_EQ(bb.maxStepRatio, k.wantB);
    EXPECT_EQ(ba.maxStepRatio, k.wantA);
  }
}

TEST(GachaCircleLine, TheFlippedOrderNegatesOnlyTheNormal) {
  NarrowPhase np;
  ShapeCircle c(1);
  ShapeLine line(0, 0, 10, 0);
  placeCircle(c, 4, -0.5);
  Found a = detected(np, c, line);
  Found b = detected(np, line, c);
  ASSERT_EQ(a.numContactInfo, 1);
  ASSERT_EQ(b.numContactInfo, 1);
  EXPECT_EQ(a.contactInfo1.x, 4);
  EXPECT_EQ(a.contactInfo1.y, 0);
  EXPECT_EQ(a.contactInfo1.nx, 0);
  EXPECT_EQ(a.contactInfo1.ny, 1);
  EXPECT_EQ(a.contactInfo1.overlap, 0.5);
  EXPECT_EQ(b.contactInfo1.x, a.contactInfo1.x);
  EXPECT_EQ(b.contactInfo1.overlap, a.contactInfo1.overlap);
  EXPECT_EQ(b.contactInfo1.ny, -1);
}

TEST(GachaCircleLine, OneSidedLinesLetCirclesThroughFromTheirOpenFace) {
  struct Case {
    int oneSide;
    double y;
    bool touches;
  };
  // The cross product of (10, 0) and (x, y) is 10 y.
  const Case cases[] = {{0, 0.5, true}, {0, -0.5, true}, {1, 0.5, false}, {1, -0.5, true},
                        {-1, 0.5, true}, {-1, -0.5, false}, {1, 0.01, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.oneSide * 10 + k.y);
    NarrowPhase np;
    ShapeCircle c(1);
    ShapeLine line(0, 0, 10, 0, k.oneSide);
    placeCircle(c, 5, k.y);
    EXPECT_EQ(np.touching(c, line), k.touches);
  }
}

TEST(GachaCircleLine, ACircleBesideAnEndTouchesTheEnd) {
  NarrowPhase np;
  ShapeCircle c(1);
  ShapeLine line(0, 0, 10, 0);
  placeCircle(c, 10.3, 0.4);
  Found k = detected(np, c, line);
  ASSERT_EQ(k.numContactInfo, 1);
  EXPECT_EQ(k.contactInfo1.x, 10);
  EXPECT_EQ(k.contactInfo1.y, 0);
  EXPECT_NEAR(k.contactInfo1.nx, -0.6, 1e-14);
  EXPECT_NEAR(k.contactInfo1.ny, -0.8, 1e-14);
  EXPECT_NEAR(k.contactInfo1.overlap, 0.5, 1e-14);
}

// A centre exactly on the segment has no direction to the segment: the
// contact takes the segment's normal, pushing the circle out on a face that
// collides.
TEST(GachaCircleLine, ACentreOnTheSegmentGetsTheSegmentsNormal) {
  for (int oneSide : {0, 1, -1}) {
    SCOPED_TRACE(oneSide);
    NarrowPhase np;
    ShapeCircle c(2);
    ShapeLine line(0, 0, 10, 0, oneSide);
    placeCircle(c, 3, 0);
    Found k = detected(np, c, line);
    ASSERT_EQ(k.numContactInfo, 1);
    EXPECT_EQ(k.contactInfo1.x, 3);
    EXPECT_EQ(k.contactInfo1.y, 0);
    EXPECT_EQ(k.contactInfo1.nx, 0);
    EXPECT_EQ(k.contactInfo1.ny, oneSide == -1 ? -1 : 1);
    EXPECT_EQ(k.contactInfo1.overlap, 2);
  }
}

TEST(GachaCircleLine, ContinuousCollisionStopsAFastCircleAtTheFaceOrAnEnd) {
  struct Case {
    const char* what;
    int oneSide;
    double sx, sy, ex, ey;
    double want;
  };
  // Radius 1 against the segment (0, 0) - (10, 0).
  const Case cases[] = {
      // Face at distance 9 along 20: (9 + 2) / 20.
      {"down onto the face", 0, 5, -10, 5, 10, 0.55},
      {"up onto the face", 0, 5, 10, 5, -10, 0.55},
      // Its normal (0, 10) faces +y: a one-sided line meets motion along it.
      {"one-sided, along the normal", 1, 5, -10, 5, 10, 0.55},
      {"one-sided, against the normal", 1, 5, 10, 5, -10, 1},
      {"one-sided reversed", -1, 5, 10, 5, -10, 0.55},
      // Parallel to the line: only the end at (10, 0) stops it, at 9.
      {"parallel, onto an end", 0, 0, 0.5, 20, 0.5, (9 + 0.1339745962155614 + 2) / 20},
      {"missing it", 0, 20, -10, 20, 10, 1},
      {"too short to move", 0, 5, -3, 5, -3.000001, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShapeCircle c(1);
    ShapeLine line(0, 0, 10, 0, k.oneSide);
    Body ball(0, 0, &c);
    Body wall(0, 0, &line, BodyType::Static);
    // Until its first placement a body's matrix is zero.
    wall.syncShapes();
    c.sweep.x1 = k.sx;
    c.sweep.y1 = k.sy;
    c.sweep.x2 = k.ex;
    c.sweep.y2 = k.ey;
    NarrowPhase np;
    Contact con;
    con.shape1 = &line;
    con.shape2 = &c;
    np.CCD(con);
    EXPECT_NEAR(ball.maxStepRatio, k.want, 1e-12);
    EXPECT_EQ(wall.maxStepRatio, 1);
  }
}

TEST(GachaNarrowPhase, PairsWithoutADetectorAreLeftAlone) {
  NarrowPhase np;
  ShapeLine a(0, 0, 1, 0);
  ShapeLine b(0, 0, 0, 1);
  shape::ShapeFlipper f(10, 5, 60);
  ShapeCircle c(1);
  EXPECT_FALSE(np.touching(a, b));
  EXPECT_EQ(np.chooseDetector(a, b), nullptr);
  EXPECT_EQ(np.chooseDetector(f, a), nullptr);
  EXPECT_EQ(np.chooseDetector(c, c), &np.circleCircleDetector);
  EXPECT_EQ(np.chooseDetector(a, c), &np.lineCircleDetector);
  Contact k;
  k.shape1 = &a;
  k.shape2 = &b;
  k.numContactInfo = 2;
  np.detect(k);
  EXPECT_EQ(k.numContactInfo, 2);
}

TEST(GachaCollisionDetector, TheBaseRefusesWithItsOwnText) {
  CollisionDetector base;
  ShapeCircle c(1);
  Contact k;
  try {
    base.detect(c, c, k);
    FAIL();
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "Interal Error");
  }
}

}  // namespace
}  // namespace detectorsTest
}  // namespace gacha_physics::collision::narrowphase
