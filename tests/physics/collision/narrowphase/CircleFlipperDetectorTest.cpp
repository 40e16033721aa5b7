// A circle against a flipper over the flipper's turn of the previous step,
// and the swept test over its turn of the present step.
#include <gtest/gtest.h>

#include "physics/collision/narrowphase/CircleFlipperDetector.hpp"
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
using shape::ShapeFlipper;
using MathFixed = ::vavuzav::common::math::MathFixed;

// Root radius 6, round radius 2, length 40: a core of a circle of radius 4
// about the pivot and a tip 30 out, widened by 2. The reach of a ball of
// radius 5 is 7.
struct Table {
  Table(double a1, double a2) : flipper(f.make<ShapeFlipper>(6, 2, 40, nullptr, 0)) {
    f.body(0, 0, flipper, BodyType::Kinematic);
    flipper.sweep.a1 = a1;
    flipper.sweep.a2 = a2;
  }
  Field f;
  ShapeFlipper& flipper;
};

TEST(CircleFlipperDetector, StillFlipperTouchedBeyondItsTip) {
  Table t(0, 0);
  Body& ball = t.f.ball(36, 0, 5);
  Contact c;
  CircleFlipperDetector(false).detect(t.f.circleOf(ball), t.flipper, c);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(c.contactInfo1.nx, -1);
  EXPECT_EQ(c.contactInfo1.ny, 0);
  // On the ball's surface, not midway.
  EXPECT_EQ(c.contactInfo1.x, 31);
  EXPECT_EQ(c.contactInfo1.y, 0);
  EXPECT_EQ(c.contactInfo1.overlap, 1);

  Contact r;
  CircleFlipperDetector(true).detect(t.flipper, t.f.circleOf(ball), r);
  ASSERT_EQ(r.numContactInfo, 1);
  EXPECT_EQ(r.contactInfo1.nx, 1);
  EXPECT_EQ(r.contactInfo1.x, 31);
  EXPECT_EQ(r.contactInfo1.overlap, 1);
}

TEST(CircleFlipperDetector, NoContactInsideTheCoreAtReachOrBeyond) {
  for (double x : {15.0, 30.05, 37.0, 50.0}) {
    SCOPED_TRACE(x);
    Table t(0, 0);
    Body& ball = t.f.ball(x, 0, 5);
    Contact c;
    c.numContactInfo = 1;
    CircleFlipperDetector().detect(t.f.circleOf(ball), t.flipper, c);
    EXPECT_EQ(c.numContactInfo, 0);
  }
}

TEST(CircleFlipperDetector, BallPassedOverIsMetWhereTheTurnFirstReachedIt) {
  // The flipper turned from -1.2 to 0 in the previous step, over a ball 20
  // out at angle -0.3 that was clear of it at -1.2.
  Table t(-1.2, 0);
  Body& ball = t.f.ball(20 * MathFixed::cos(-0.3), 20 * MathFixed::sin(-0.3), 5);
  Contact c;
  CircleFlipperDetector().detect(t.f.circleOf(ball), t.flipper, c);
  ASSERT_EQ(c.numContactInfo, 1);
  const ContactInfo& i = c.contactInfo1;
  EXPECT_GT(i.overlap, 0);
  EXPECT_LE(i.overlap, 2);
  // Toward the flipper as it stood before the ball (on the -y side), not
  // toward where it stands now (on the +y side).
  EXPECT_LT(i.ny, -0.5);
  EXPECT_NEAR(i.nx * i.nx + i.ny * i.ny, 1, 1e-5);
  EXPECT_EQ(i.x, ball.x + i.nx * 5);
  // The range is left spanning the whole turn.
  EXPECT_EQ(t.flipper.lowerDirectionY, MathFixed::sin(-1.2));
  EXPECT_EQ(t.flipper.upperDirectionX, 1);
}

TEST(CircleFlipperDetector, TheRangeIsLeftAtTheStartAngleAfterAContactThere) {
  Table t(0, 0.8);
  Body& ball = t.f.ball(36, 0, 5);
  Contact c;
  CircleFlipperDetector().detect(t.f.circleOf(ball), t.flipper, c);
  ASSERT_EQ(c.numContactInfo, 1);
  EXPECT_EQ(t.flipper.upperDirectionX, 1);
  EXPECT_EQ(t.flipper.upperDirectionY, 0);
}

TEST(CircleFlipperDetector, FarFromTheWholeTurnNoContact) {
  Table t(-1.2, 0);
  Body& ball = t.f.ball(0, 60, 5);
  Contact c;
  CircleFlipperDetector().detect(t.f.circleOf(ball), t.flipper, c);
  EXPECT_EQ(c.numContactInfo, 0);
}

TEST(CircleFlipperDetector, SweptTestCountsTheAreaOfThePresentTurn) {
  // A ball rising 40 per step to a place 25 out at angle 0.45, which the
  // flipper standing at 0 never reaches but turning to 0.6 sweeps.
  Table t(0, 0);
  Body& ball = t.f.ball(25 * MathFixed::cos(0.45), 25 * MathFixed::sin(0.45) + 40, 5);
  ball.linearVelocityY = -40;
  ball.syncShapesCCD();
  Body& pivot = *t.flipper.parent;
  pivot.syncShapesCCD();

  // Still flipper: the path misses it.
  CircleFlipperDetector().CCD(t.f.circleOf(ball), t.flipper);
  const double still = ball.maxStepRatio;

  // Turning by 0.6 in this step: the area swept reaches the path.
  pivot.angularVelocity = 0.6;
  pivot.syncShapesCCD();
  CircleFlipperDetector(true).CCD(t.flipper, t.f.circleOf(ball));
  EXPECT_EQ(still, 1);
  ASSERT_LT(ball.maxStepRatio, 1);
  const double y = t.f.circleOf(ball).sweep.y1 - ball.maxStepRatio * 40;
  const double d = Distance::gjkDistance(ball.x, y, ball.x, y, t.flipper, Distance::Pose::EndOfStep, pivot.x, pivot.y);
  EXPECT_GE(d, 7 - 2);
  EXPECT_LT(d, 7);
  EXPECT_EQ(pivot.maxStepRatio, 1);
}

}  // namespace
}  // namespace physics::collision::narrowphase
