// Circles and lines: their checks, mass, placement, sweeps and copies.
#include <gtest/gtest.h>

#include <numbers>

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/support/Errors.hpp"

namespace gacha_physics::collision::shape {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using testing::errorOf;

TEST(GachaShapeCircle, RadiusMustBePositiveAndSetsTheMass) {
  EXPECT_EQ(errorOf([] { ShapeCircle c; }), "半径は正の値でなければなりません");
  ShapeCircle c(2);
  EXPECT_EQ(c.type, ShapeType::Circle);
  // With the default density of 1 the mass equals the area, 2 * 2 * pi. The inertia about the
  // centre is half the mass times the squared radius: 4 pi * 4 / 2 = 8 pi.
  EXPECT_EQ(c.mass, 4 * std::numbers::pi);
  EXPECT_EQ(c.inertia, 8 * std::numbers::pi);
  // NaN makes an ordered comparison false, so a plain "radius <= 0" test would let it through. The
  // refusal has to cover it too.
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(errorOf([&] { c.setRadius(bad); }), "半径は正の値でなければなりません");
  }
  // A refused radius leaves both the radius and the mass derived from it as they were.
  EXPECT_EQ(c.radius, 2);
  EXPECT_EQ(c.mass, 4 * std::numbers::pi);
  c.setRadius(2, 3);
  EXPECT_EQ(c.mass, 2 * 2 * std::numbers::pi * 3);
}

TEST(GachaShapeCircle, TheSweepRunsOverOneStepAndAKinematicCircleStandsAtItsEnd) {
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    ShapeCircle c(1);
    Body b(0, 0, &c, type);
    b.linearVelocityX = 3;
    b.linearVelocityY = 4;
    // The box must cover the circle at both ends of the step. From (0, 0) to (3, 4) with radius 1
    // that is x from -1 to 4 and y from -1 to 5.
    b.syncShapesCCD();
    EXPECT_EQ(c.aabb.x1, -1);
    EXPECT_EQ(c.aabb.x2, 4);
    EXPECT_EQ(c.aabb.y1, -1);
    EXPECT_EQ(c.aabb.y2, 5);
    EXPECT_TRUE(c.useCCD);
    // A kinematic circle's sweep starts where it ends and so has no length, though its box still
    // spans the whole way.
    EXPECT_EQ(c.sweep.x1, type == BodyType::Kinematic ? 3 : 0);
    EXPECT_EQ(c.sweep.y1, type == BodyType::Kinematic ? 4 : 0);
    EXPECT_EQ(c.sweep.x2, 3);
    EXPECT_EQ(c.sweep.y2, 4);
  }
}

TEST(GachaShapeLine, EndsMustDifferAndFollowTheBody) {
  EXPECT_EQ(errorOf([] { ShapeLine l; }), "始点と終点が一致した線分は作成できません");
  EXPECT_EQ(errorOf([] { ShapeLine l(1, 2, 1, 3); }), "");
  ShapeLine line(0, 0, 10, 0);
  EXPECT_EQ(errorOf([&] { line.setLine(4, 4, 4, 4); }), "始点と終点が一致した線分は作成できません");
  EXPECT_EQ(line.x2Local, 10);
  EXPECT_EQ(line.mass, 0);
  Body b(5, 5, &line, BodyType::Static);
  // The arguments are the position and then the rotation matrix by rows, here a quarter turn. The
  // local end (10, 0) turns to (0, 10) and lands at (5, 15), which leaves the box without width.
  line.sync(5, 5, 0, -1, 1, 0);
  EXPECT_EQ(line.x1, 5);
  EXPECT_EQ(line.y1, 5);
  EXPECT_EQ(line.x2, 5);
  EXPECT_EQ(line.y2, 15);
  EXPECT_EQ(line.aabb.x1, 5);
  EXPECT_EQ(line.aabb.x2, 5);
  EXPECT_EQ(line.aabb.y1, 5);
  EXPECT_EQ(line.aabb.y2, 15);
  // A line has no sweep: the swept sync leaves its ends and box.
  b.linearVelocityX = 7;
  line.syncCCD(5, 5, 0, 0, -1, 1, 0, 12, 5, 0, 0, -1, 1, 0);
  EXPECT_EQ(line.x1, 5);
  EXPECT_EQ(line.aabb.y2, 15);
}

TEST(GachaShape, ClonesCopyTheBaseDataAndTheSize) {
  // Density 2 makes the mass 2 pi, which a copy built with the default density would not have by
  // itself.
  ShapeCircle c(1, 2);
  c.friction = 0.7;
  c.restitution = 0.2;
  c.collisionBitMask = 6;
  c.bounceBitMask = 3;
  c.sensor = true;
  c.disableSelfCollision = true;
  c.xLocal = 2;
  const auto copy = c.clone();
  const auto& k = static_cast<const ShapeCircle&>(*copy);
  EXPECT_EQ(k.type, ShapeType::Circle);
  EXPECT_EQ(k.radius, 1);
  // The mass is copied after the copy was made with density 1.
  EXPECT_EQ(k.mass, 2 * std::numbers::pi);
  EXPECT_EQ(k.friction, 0.7);
  EXPECT_EQ(k.restitution, 0.2);
  EXPECT_EQ(k.collisionBitMask, 6u);
  EXPECT_EQ(k.bounceBitMask, 3u);
  EXPECT_TRUE(k.sensor);
  EXPECT_TRUE(k.disableSelfCollision);
  EXPECT_EQ(k.xLocal, 2);
  EXPECT_EQ(k.parent, nullptr);
  ShapeLine line(0, 0, 3, 4, -1);
  const auto lc = line.clone();
  const auto& l = static_cast<const ShapeLine&>(*lc);
  EXPECT_EQ(l.x2Local, 3);
  EXPECT_EQ(l.y2Local, 4);
  EXPECT_EQ(l.oneSide, -1);
  // copyData leaves the target's kind and size alone.
  ShapeLine target(0, 0, 1, 1);
  c.copyData(target);
  EXPECT_EQ(target.type, ShapeType::Line);
  EXPECT_EQ(target.x2Local, 1);
}

}  // namespace
}  // namespace gacha_physics::collision::shape
