// Flippers: the rotation law and its motion states, pressing, releasing and
// the automatic flip, the adjuster's frame, the body's life in the world,
// and a strike bent through the tuning tables.
#include <gtest/gtest.h>

#include <vector>

#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/dynamics/World.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Field.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/vavuzav/FlipperAdjuster.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::vavuzav {
namespace flipperTest {
namespace {

using dynamics::Body;
using dynamics::World;
using physics::testing::errorOf;
using MathFixed = ::vavuzav::common::math::MathFixed;

constexpr double kRest = 0.5235986666666667;
constexpr double kTurn = 0.3141592653589793;

// Turns the flipper and steps the world once, as a battle does per frame.
struct Frame {
  double omega;
  std::int32_t rotationState;
  double angle;
};

Frame frame(World& w, Flipper& f) {
  f.update();
  const Frame out{f.flipper->angularVelocity, f.rotationState, 0};
  w.step();
  return {out.omega, out.rotationState, f.flipper->angle};
}

// A flipper in a world, turned to its rest angle and standing still there.
struct Table {
  explicit Table(bool left) : f(w) {
    f.initFlipper(100, 200, left, 40, 6, 3);
    f.addFlipperToWorld();
    for (int i = 0; i < 4; ++i) frame(w, f);
  }
  World w;
  Flipper f;
};

TEST(Flipper, APressedLeftFlipperRisesInThreeFullTurnsAndTheRemainder) {
  Table t(true);
  EXPECT_EQ(t.f.flipper->angle, kRest);
  t.f.onPressed();
  std::vector<double> omegas;
  std::vector<std::int32_t> states;
  for (int i = 0; i < 6; ++i) {
    const Frame fr = frame(t.w, t.f);
    omegas.push_back(fr.omega);
    states.push_back(fr.rotationState);
  }
  EXPECT_EQ(omegas, (std::vector<double>{-kTurn, -kTurn, -kTurn, -0.10471953725639538, 0, 0}));
  EXPECT_EQ(states, (std::vector<std::int32_t>{0, 1, 1, 1, 1, 0}));
  EXPECT_EQ(t.f.flipper->angle, -kRest);
  EXPECT_EQ(t.f.nextRotationState, 0);
}

TEST(Flipper, BothHandsTurnTowardTheirTargetsWithoutOvershoot) {
  struct Case {
    bool left;
    bool press;
    double restAngle;
    double raisedAngle;
  };
  // A right flipper's body follows the target itself; a left one mirrors it.
  for (const Case c : {Case{true, true, kRest, -kRest}, Case{false, true, -kRest, kRest}}) {
    Table t(c.left);
    EXPECT_EQ(t.f.flipper->angle, c.restAngle) << c.left;
    // At its target the flipper stands: no turn, still.
    const Frame still = frame(t.w, t.f);
    EXPECT_EQ(still.omega, 0);
    EXPECT_EQ(t.f.nextRotationState, 0);
    t.f.onPressed();
    std::int32_t rising = 0;
    for (int i = 0; i < 8; ++i) {
      const Frame fr = frame(t.w, t.f);
      if (fr.rotationState == 1) ++rising;
      // Never past the raised angle.
      EXPECT_LE(c.left ? -fr.angle : fr.angle, kRest) << c.left;
    }
    EXPECT_EQ(t.f.flipper->angle, c.raisedAngle) << c.left;
    EXPECT_EQ(rising, 4) << c.left;
  }
}

TEST(Flipper, AReleaseBeforeTheTopFallsBackFromWhereItIs) {
  Table t(false);
  t.f.onPressed();
  frame(t.w, t.f);
  const double high = frame(t.w, t.f).angle;
  EXPECT_EQ(high, -kRest + kTurn + kTurn);
  t.f.onReleased();
  EXPECT_FALSE(t.f.pressed);
  const Frame back = frame(t.w, t.f);
  EXPECT_EQ(back.omega, -kTurn);
  // The step just taken still rose.
  EXPECT_EQ(back.rotationState, 1);
  EXPECT_EQ(t.f.nextRotationState, -1);
  EXPECT_EQ(frame(t.w, t.f).rotationState, -1);
}

TEST(Flipper, AnAutomaticFlipFromStillFallsBackAtOnce) {
  Table t(false);
  t.f.upAndDown();
  EXPECT_EQ(t.f.targetAngle, t.f.maxRad);
  // The first turn rises one step; the flipper stood still before it, so
  // the target is back at the rest angle at once.
  const Frame first = frame(t.w, t.f);
  EXPECT_EQ(first.omega, kTurn);
  EXPECT_EQ(t.f.targetAngle, t.f.minRad);
  EXPECT_FALSE(t.f.autoReturn);
  EXPECT_EQ(frame(t.w, t.f).omega, -kTurn);
}

TEST(Flipper, AnAutomaticFlipWhileMovingReturnsAfterAStillStep) {
  Table t(false);
  t.f.onPressed();
  frame(t.w, t.f);
  frame(t.w, t.f);
  t.f.upAndDown();
  std::vector<double> targets;
  for (int i = 0; i < 5; ++i) {
    frame(t.w, t.f);
    targets.push_back(t.f.targetAngle);
  }
  // Up at frames 3 and 4 (the remainder), still at 5: the update after
  // that still step sends it back.
  EXPECT_EQ(targets, (std::vector<double>{kRest, kRest, kRest, -kRest, -kRest}));
}

TEST(Flipper, AxisFrameFromTheRestAngle) {
  World w;
  Flipper left(w);
  left.initFlipper(0, 0, true, 40, 6, 3);
  EXPECT_EQ(left.xAxisX, 0.866025);
  EXPECT_EQ(left.xAxisY, -0.5);
  EXPECT_EQ(left.yAxisX, 0.5);
  EXPECT_EQ(left.yAxisY, -0.866025);
  Flipper right(w);
  right.initFlipper(0, 0, false, 40, 6, 3);
  EXPECT_EQ(right.xAxisX, -0.866025);
  EXPECT_EQ(right.xAxisY, -0.5);
  EXPECT_EQ(right.yAxisX, -0.5);
  EXPECT_EQ(right.yAxisY, -0.866025);
}

TEST(Flipper, InitialisationBuildsAKinematicBodyOutsideTheWorld) {
  World w;
  Flipper f(w, 0.1, 0.02, -0.25, 0.75);
  EXPECT_EQ(&f.initFlipper(10, 20, false, 40, 6, 3), &f);
  Body& b = *f.flipper;
  EXPECT_EQ(b.type, dynamics::BodyType::Kinematic);
  EXPECT_TRUE(b.useCCD);
  EXPECT_TRUE(b.usePreviousAngularVelocity);
  EXPECT_EQ(b.x, 10);
  EXPECT_EQ(b.angle, 0);
  EXPECT_EQ(b.world, nullptr);
  EXPECT_EQ(f.targetAngle, -0.25);
  const auto& shape = static_cast<const collision::shape::ShapeFlipper&>(*b._shapeList);
  EXPECT_EQ(shape.flipper, &f);
  EXPECT_EQ(shape.angleLocal, 3.141592653589793);
  EXPECT_EQ(shape.roundRadius, 3);

  // A body never added cannot be taken out for a new one.
  EXPECT_EQ(errorOf([&] { f.initFlipper(0, 0, true, 40, 6, 3); }), "追加されていない剛体は削除できません");
  f.addFlipperToWorld();
  EXPECT_EQ(errorOf([&] { f.addFlipperToWorld(); }), "剛体は二重に追加できません");
  // A new body replaces the one in the world, which leaves it.
  f.initFlipper(0, 0, true, 40, 6, 3);
  EXPECT_EQ(w.numBodies, 0);
  EXPECT_TRUE(f.left);
  f.addFlipperToWorld();
  EXPECT_EQ(w.get_bodyList(), f.flipper);
  // Radii the shape refuses.
  EXPECT_EQ(errorOf([&] {
              Flipper g(w);
              g.initFlipper(0, 0, true, 40, 3, 6);
            }),
            "先端の丸め半径は根元の半径より小さくなければなりません");
}

TEST(Flipper, DestroyingAFlipperTakesItsBodyOutOfTheWorld) {
  World w;
  {
    Flipper f(w);
    f.initFlipper(0, 0, true, 40, 6, 3);
    f.addFlipperToWorld();
    EXPECT_EQ(w.numBodies, 1);
  }
  EXPECT_EQ(w.numBodies, 0);
  EXPECT_EQ(w.get_shapeList(), nullptr);
  w.step();
}

// A ball dropped on the middle of a left flipper that rises into it.
struct Strike {
  explicit Strike(FlipperAdjuster* adjuster, bool left = true) : f(w) {
    f.initFlipper(100, 200, left, 60, 8, 4);
    f.adjuster = adjuster;
    f.addFlipperToWorld();
    for (int i = 0; i < 4; ++i) frame(w, f);
    const double side = left ? 1 : -1;
    ball = &field.ball(100 + side * 24, 197, 6);
    ball->useCCD = true;
    w._addBody(*ball);
  }
  // Presses and steps until the ball is struck; false if it never is.
  bool strike() {
    f.onPressed();
    for (int i = 0; i < 12; ++i) {
      frame(w, f);
      if (ball->hitByFlipper) return true;
    }
    return false;
  }
  physics::testing::Field field;
  World w;
  Flipper f;
  Body* ball = nullptr;
};

TEST(Flipper, AStrikeBendsTheBallsVelocityThroughTheTuningTables) {
  // Whatever the ball's place: leave straight along the target (20 degrees
  // toward -x from straight up) at 1.5 times the normal speed plus 2.
  FlipperAdjuster adjuster(1, 1);
  adjuster.setTargetAngle(0, 0, 20);
  adjuster.setAngleAdjustmentCoefficient(0, 0, 1);
  adjuster.setVelocityAdjustmentCoefficient(0, 0, 1.5, 2);

  Strike plain(nullptr);
  ASSERT_TRUE(plain.strike());
  EXPECT_EQ(plain.ball->lastHitFlipper, &plain.f);
  Strike tuned(&adjuster);
  ASSERT_TRUE(tuned.strike());
  EXPECT_EQ(tuned.ball->lastHitFlipper, &tuned.f);

  auto direction = [](const Body& b) { return MathFixed::atan2(-b.linearVelocityX, -b.linearVelocityY); };
  auto speed = [](const Body& b) {
    return MathFixed::sqrt(b.linearVelocityX * b.linearVelocityX + b.linearVelocityY * b.linearVelocityY);
  };
  // The strike's step integrated the bent velocity (gravity comes next step).
  EXPECT_NEAR(direction(*tuned.ball), 20 / 180.0 * 3.141592653589793, 1e-5);
  EXPECT_GT(speed(*tuned.ball), speed(*plain.ball) + 2);
  EXPECT_GT(std::abs(direction(*plain.ball) - direction(*tuned.ball)), 0.05);

  // A right flipper reads the same tables mirrored.
  Strike right(&adjuster, false);
  ASSERT_TRUE(right.strike());
  EXPECT_NEAR(direction(*right.ball), -20 / 180.0 * 3.141592653589793, 1e-5);
}

}  // namespace
}  // namespace flipperTest
}  // namespace physics::vavuzav
