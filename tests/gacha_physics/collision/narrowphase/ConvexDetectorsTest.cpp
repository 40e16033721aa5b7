// The detectors of a circle against a rectangle, a sector and a flipper:
// contacts from the distance query, the inside fallbacks and their ties,
// the flipper's swing search, and the bisection of a fast circle's path.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gacha_physics/collision/narrowphase/NarrowPhase.hpp"
#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/collision/shape/ShapeRect.hpp"
#include "gacha_physics/collision/shape/ShapeSector.hpp"
#include "gacha_physics/dynamics/Body.hpp"

namespace gacha_physics::collision::narrowphase {
namespace {

using dynamics::Body;
using shape::ShapeCircle;
using shape::ShapeFlipper;
using shape::ShapeRect;
using shape::ShapeSector;
using Contact = dynamics::constraint::contact::Contact;

// An unturned shape at the origin, placed now and for the step.
template <class S>
void placeStill(S& s) {
  s.x = 0;
  s.y = 0;
  s.sync(0, 0, 1, 0, 0, 1);
  s.syncCCD(0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1);
}

struct Found {
  std::int32_t numContactInfo;
  ContactInfo contactInfo1;
};

// Every call starts from a contact that had an info.
Found detected(NarrowPhase& np, shape::Shape& a, shape::Shape& b) {
  Contact c;
  c.shape1 = &a;
  c.shape2 = &b;
  c.numContactInfo = 1;
  np.detect(c);
  return {c.numContactInfo, c.contactInfo1};
}

TEST(GachaCircleRect, ContactsInsideFallbackAndTies) {
  struct Case {
    const char* what;
    double width;
    double height;
    double cx;
    double cy;
    int count;
    double nx;
    double ny;
    double overlap;
  };
  const Case cases[] = {
      {"near a side", 100, 100, 0, 55, 1, 0, -1, 5},
      {"exactly at the radius", 100, 100, 0, 60, 0, 0, 0, 0},
      {"far", 100, 100, 200, 0, 0, 0, 0, 0},
      {"centre on a side", 100, 100, 0, 50, 1, 0, -1, 10},
      {"square's centre: +y side", 100, 100, 0, 0, 1, 0, -1, 60},
      {"narrow rectangle's centre: +x side", 40, 100, 0, 0, 1, -1, 0, 30},
      {"nearer the -x side", 100, 100, -45, 10, 1, 1, 0, 15},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NarrowPhase np;
    ShapeRect rect(k.width, k.height);
    placeStill(rect);
    ShapeCircle c(10);
    c.x = k.cx;
    c.y = k.cy;
    const Found found = detected(np, c, rect);
    ASSERT_EQ(found.numContactInfo, k.count);
    if (k.count == 0) continue;
    const ContactInfo& i = found.contactInfo1;
    EXPECT_NEAR(i.nx, k.nx, 1e-12);
    EXPECT_NEAR(i.ny, k.ny, 1e-12);
    EXPECT_NEAR(i.overlap, k.overlap, 1e-9);
    EXPECT_NEAR(i.x, k.cx + k.nx * 10, 1e-9);
    EXPECT_NEAR(i.y, k.cy + k.ny * 10, 1e-9);
    EXPECT_EQ(i.id, 0);
    // The flipped detector: the same point, the opposite normal.
    const Found back = detected(np, rect, c);
    ASSERT_EQ(back.numContactInfo, 1);
    EXPECT_EQ(back.contactInfo1.x, i.x);
    EXPECT_EQ(back.contactInfo1.y, i.y);
    EXPECT_EQ(back.contactInfo1.nx, -i.nx);
    EXPECT_EQ(back.contactInfo1.ny, -i.ny);
    EXPECT_EQ(back.contactInfo1.overlap, i.overlap);
  }
}

TEST(GachaCircleSector, OutsideContactAndTheApexTakesEdgeTwo) {
  NarrowPhase np;
  ShapeSector s(10, std::numbers::pi / 2);
  placeStill(s);
  ShapeCircle c(2);
  c.x = 0;
  c.y = 0;
  Found found = detected(np, c, s);
  ASSERT_EQ(found.numContactInfo, 1);
  EXPECT_NEAR(found.contactInfo1.nx, -s.d2y, 1e-12);
  EXPECT_NEAR(found.contactInfo1.ny, s.d2x, 1e-12);
  EXPECT_NEAR(found.contactInfo1.overlap, 2, 1e-12);
  // Inside, nearer the arc than either edge: pushed toward the apex.
  c.x = 9;
  found = detected(np, c, s);
  ASSERT_EQ(found.numContactInfo, 1);
  EXPECT_NEAR(found.contactInfo1.nx, -1, 1e-12);
  EXPECT_NEAR(found.contactInfo1.overlap, 3, 1e-9);
  // Beyond the arc.
  c.x = 11;
  found = detected(np, c, s);
  ASSERT_EQ(found.numContactInfo, 1);
  EXPECT_NEAR(found.contactInfo1.nx, -1, 1e-6);
  EXPECT_NEAR(found.contactInfo1.overlap, 1, 1e-5);
  c.x = 13;
  EXPECT_EQ(detected(np, c, s).numContactInfo, 0);
}

struct FlipperScene {
  FlipperScene(double a1, double a2) {
    f.x = 0;
    f.y = 0;
    f.sweep.a1 = a1;
    f.sweep.a2 = a2;
  }
  ShapeFlipper f{10, 5, 60};
  NarrowPhase np;
};

TEST(GachaCircleFlipper, AStillFlipperIsAStaticShape) {
  struct Case {
    double cx;
    double cy;
    int count;
  };
  // R = 3 + 5; the core's tip is at (40, 0).
  const Case cases[] = {{47, 0, 1}, {48, 0, 0}, {49, 0, 0}, {20, 0, 0}, {40, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cx);
    FlipperScene s(0, 0);
    ShapeCircle c(3);
    c.x = k.cx;
    c.y = k.cy;
    const Found found = detected(s.np, c, s.f);
    ASSERT_EQ(found.numContactInfo, k.count);
    if (k.count == 0) continue;
    EXPECT_NEAR(found.contactInfo1.nx, -1, 1e-9);
    EXPECT_NEAR(found.contactInfo1.ny, 0, 1e-9);
    EXPECT_NEAR(found.contactInfo1.overlap, 1, 1e-9);
    EXPECT_NEAR(found.contactInfo1.x, 44, 1e-9);
  }
}

TEST(GachaCircleFlipper, ABallOnlyTheLaterStrokeReachesIsMetAtTheBisectedAngle) {
  FlipperScene s(0, 0.5);
  ShapeCircle c(3);
  c.x = 35 * std::cos(0.45);
  c.y = 35 * std::sin(0.45);
  const Found found = detected(s.np, c, s.f);
  ASSERT_EQ(found.numContactInfo, 1);
  EXPECT_GT(found.contactInfo1.overlap, 0);
  EXPECT_LE(found.contactInfo1.overlap, 2);
  // The outline stays at the part of the turn that met the ball.
  const double reached = std::atan2(s.f.upperDirectionY, s.f.upperDirectionX);
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 0.45);
  EXPECT_NEAR(s.f.lowerDirectionX, 1, 1e-12);
  // Pushed away from the bat, toward larger angles.
  EXPECT_LT(found.contactInfo1.nx * -std::sin(0.45) + found.contactInfo1.ny * std::cos(0.45), 0);
}

TEST(GachaConvexCCD, BisectionOfAFastCirclesPathAgainstARect) {
  struct Case {
    const char* what;
    double sy;
    double ey;
    double rectRatio;
  };
  const Case cases[] = {
      {"through the rect", 150, -50, 0.453125},
      {"one unit deep at the end", 70, 59, 0.9375},
      {"exactly at the radius at the end", 70, 60, 1},
      {"two hundred heights down", 100, 100 - 200 * 100, 1},
      {"clear all the way", 200, 70, 1},
      {"touching at the start", 55, -500, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (bool flipped : {false, true}) {
      ShapeRect rect(100, 100);
      placeStill(rect);
      ShapeCircle c(10);
      Body ball(0, k.sy, &c);
      c.sweep.x1 = 0;
      c.sweep.y1 = k.sy;
      c.sweep.x2 = 0;
      c.sweep.y2 = k.ey;
      NarrowPhase np;
      Contact con;
      con.shape1 = flipped ? static_cast<shape::Shape*>(&rect) : &c;
      con.shape2 = flipped ? static_cast<shape::Shape*>(&c) : &rect;
      np.CCD(con);
      EXPECT_EQ(ball.maxStepRatio, k.rectRatio);
      ball.maxStepRatio = 0.25;
      np.CCD(con);
      EXPECT_EQ(ball.maxStepRatio, 0.25);
    }
  }
}

TEST(GachaConvexCCD, TheFlipperMemberFallsBackToItsDeepTime) {
  // A still bat along +x: its core's upper edge at about 4.96 near the
  // root; R = 10 + 5.
  struct Case {
    const char* what;
    double sy;
    double ey;
    bool lowered;
  };
  const Case cases[] = {{"through the bat", 100, -100, true}, {"clear", 100, 60, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ShapeFlipper f(10, 5, 60);
    placeStill(f);
    ShapeCircle c(10);
    Body ball(20, k.sy, &c);
    c.sweep.x1 = 20;
    c.sweep.y1 = k.sy;
    c.sweep.x2 = 20;
    c.sweep.y2 = k.ey;
    NarrowPhase np;
    Contact con;
    con.shape1 = &c;
    con.shape2 = &f;
    np.CCD(con);
    if (!k.lowered) {
      EXPECT_EQ(ball.maxStepRatio, 1);
      continue;
    }
    ASSERT_LT(ball.maxStepRatio, 1);
    // Where the ratio stops the ball, it touches the bat no deeper than the
    // slop.
    c.x = 20;
    c.y = k.sy + ball.maxStepRatio * (k.ey - k.sy);
    const Found found = detected(np, c, f);
    ASSERT_EQ(found.numContactInfo, 1);
    EXPECT_LE(found.contactInfo1.overlap, 2);
  }
}

}  // namespace
}  // namespace gacha_physics::collision::narrowphase
