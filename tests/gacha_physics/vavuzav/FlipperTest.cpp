// Flippers: the rotation update and its states, the axes, building and
// rebuilding the body, driving, and hit prediction in the prediction world
// (a hit's tracked positions, no hit, what is restored, what is refused).
#include "gacha_physics/vavuzav/Flipper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/dynamics/World.hpp"
#include "gacha_physics/support/Errors.hpp"
#include "gacha_physics/support/Field.hpp"

namespace gacha_physics::vavuzav {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using dynamics::World;
using testing::errorOf;
using testing::Field;

// Exercises flippers from a single rotation update up to whole hit predictions. An update sets the
// body's angular velocity and the state, and the world's step then turns the body, so tests of
// real motion alternate the two. The prediction tests build a flipper and a ball in one world and
// look at what a prediction returns, restores or refuses. Refusals are compared by their whole
// message, since errorOf gives an empty text when nothing is raised. kStep is the largest turn per
// update at speed 0.05: a twentieth of a full turn, about 0.314 radians.
constexpr double kStep = 2 * std::numbers::pi * 0.05;

TEST(GachaFlipper, RotationUpdateLandsOnTheTargetAndReportsItsState) {
  struct Case {
    const char* what;
    bool left;
    double angle;
    double target;
    double velocity;
    std::int32_t state;
  };
  // Targets are given as for a right flipper, and a left one aims at the negated angle: from 1
  // with target 0.5 it heads for -0.5, a turn of -1.5 that is cut to -kStep. State 1 means turning
  // towards the raised side for either hand, so its velocity is positive on the right and negative
  // on the left. Inside the still band the state is 0, yet the tiny remaining velocity is kept so
  // that the body lands exactly.
  const Case cases[] = {
      {"right, a tenth below the target", false, 0.4, 0.5, 0.5 - 0.4, 1},
      {"right, on the target", false, 0.5, 0.5, 0, 0},
      {"right, within the still band", false, 0.5 - 0.000005, 0.5, 0.5 - (0.5 - 0.000005), 0},
      {"right, far below", false, -1, 0.5, kStep, 1},
      {"right, far above", false, 2, 0.5, -kStep, -1},
      {"left, far from its raised angle", true, 1, 0.5, -kStep, 1},
      {"left, a tenth from it", true, -0.4, 0.5, -0.5 + 0.4, 1},
      {"left, turning down", true, -1, -0.5, kStep, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Flipper f;
    f.initFlipper(0, 0, k.left, 60, 10, 5);
    f.flipper->angle = k.angle;
    f.updateFlipperRotation(0.05, 0.05, k.target);
    EXPECT_NEAR(f.flipper->angularVelocity, k.velocity, 1e-15);
    EXPECT_EQ(f.rotationState, k.state);
  }
}

// A new body starts at angle 0, and its rest angle is more than one kStep but no more than two
// away. The first update is therefore capped and the second covers just the remainder.
TEST(GachaFlipper, AFreshFlipperTurnsToItsRestAngleInTwoSteps) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left);
    World w(dynamics::World::BroadPhaseType::BruteForce, 0, 0);
    Flipper f(&w);
    f.initFlipper(10, 20, left, 60, 10, 5);
    f.addFlipperToWorld();
    // The limits are stored for a right flipper, so a left one rests at the negated minimum.
    const double rest = left ? -f.minRad : f.minRad;
    f.update();
    EXPECT_EQ(f.rotationState, -1);
    w.step();
    f.update();
    EXPECT_NEAR(f.flipper->angularVelocity, rest - (left ? kStep : -kStep), 1e-12);
    w.step();
    // Compared exactly: the last velocity is the whole remaining difference, so the angle must not
    // stop just short of the target.
    EXPECT_EQ(f.flipper->angle, rest);
    f.update();
    EXPECT_EQ(f.rotationState, 0);
    EXPECT_EQ(f.flipper->x, 10);
  }
}

TEST(GachaFlipper, BodyShapeAndAxes) {
  World w;
  Flipper f(&w);
  f.initFlipper(0, 0, true, 60, 10, 5);
  const Body& body = *f.flipper;
  EXPECT_EQ(body.type, BodyType::Kinematic);
  EXPECT_TRUE(body.useCCD);
  EXPECT_TRUE(body.usePreviousAngularVelocity);
  const auto& outline = static_cast<const collision::shape::ShapeFlipper&>(*body._shapeList);
  EXPECT_EQ(outline.flipper, &f);
  EXPECT_EQ(outline.angleLocal, 0);
  // The two axes are not perpendicular: they point about 30 and 60 degrees above +x, with y
  // growing downwards. The expected values differ from the exact cosine and sine of 30 degrees by
  // about 6e-8 and 9e-8, more than the tolerance, so exact values would fail here.
  EXPECT_NEAR(f.xAxisX, 0.86602546, 1e-8);
  EXPECT_NEAR(f.xAxisY, -0.49999991, 1e-8);
  EXPECT_NEAR(f.yAxisX, 0.49999991, 1e-8);
  EXPECT_NEAR(f.yAxisY, -0.86602546, 1e-8);
  EXPECT_EQ(f.targetAngle, f.minRad);
  // A second build takes the first body out of the world.
  f.addFlipperToWorld();
  EXPECT_EQ(w.numBodies, 1);
  // Rebuilding removes the old body but does not add the new one; that takes another
  // addFlipperToWorld.
  f.initFlipper(0, 0, false, 60, 10, 5);
  EXPECT_EQ(w.numBodies, 0);
  EXPECT_EQ(static_cast<const collision::shape::ShapeFlipper&>(*f.flipper->_shapeList).angleLocal, std::numbers::pi);
  // Not in the world now: a third build is refused with the world's error.
  EXPECT_EQ(errorOf([&] { f.initFlipper(0, 0, false, 60, 10, 5); }), "追加されていない剛体は削除できません");
}

TEST(GachaFlipper, Driving) {
  Flipper f;
  f.initFlipper(0, 0, false, 60, 10, 5);
  // A right flipper's angle equals its target when raised, so no negation is needed here.
  f.flipper->angle = f.maxRad;
  f.upAndDown();
  EXPECT_EQ(f.targetAngle, f.maxRad);
  // Already up: the first update finds it at rest and returns it.
  f.update();
  EXPECT_FALSE(f.autoReturn);
  EXPECT_EQ(f.targetAngle, f.minRad);
  f.upAndDown();
  // Letting go does not cancel the automatic return, but a real press does, so that the flipper
  // stays under the player's control.
  f.onReleased();
  EXPECT_TRUE(f.autoReturn);
  f.onPressed();
  EXPECT_FALSE(f.autoReturn);
  EXPECT_TRUE(f.pressed);
}

// A right flipper at rest with its pivot at the origin (its bat reaching
// to the left and down), and a still ball above the bat's sweep.
struct Table {
  // The field is declared before the world, so the bodies and shapes it owns are destroyed after
  // it.
  explicit Table(double ballX, double ballY) {
    right.initFlipper(0, 0, false, 60, 10, 5);
    // A new body is at angle 0, so it is put at rest by hand; otherwise the swing would start
    // partway up.
    right.flipper->angle = right.minRad;
    right.addFlipperToWorld();
    ball = &field.ball(ballX, ballY, 5);
    ball->useCCD = true;
    w.addBody(*ball);
  }
  Field field;
  World w{dynamics::World::BroadPhaseType::SelectiveSweep, 0, 0.1};
  Flipper right{&w};
  Body* ball = nullptr;
};

TEST(GachaPrediction, AHitIsTrackedForThirtyStepsAndEverythingIsRestored) {
  Table t(-30, -5);
  Body* before = t.right.flipper;
  const double angle = before->angle;
  std::vector<Flipper*> flippers{&t.right};
  // The ball hangs left of the pivot and slightly above it, in the path of the bat. The results
  // hold one x and one y per tracked step, and a falling y means the ball rises.
  const PredictionResult r = Flipper::predictCollision(flippers, 0.05, *t.ball);
  EXPECT_TRUE(r.willCollide);
  ASSERT_EQ(r.xs.size(), 30u);
  ASSERT_EQ(r.ys.size(), 30u);
  // Struck upward.
  EXPECT_LT(r.ys.back(), r.ys.front());
  // The flipper must point to its own body again, with the old values restored exactly rather than
  // approximately.
  EXPECT_EQ(t.right.flipper, before);
  EXPECT_EQ(t.right.rotationState, 0);
  EXPECT_EQ(before->angle, angle);
  EXPECT_EQ(before->angularVelocity, 0);
  EXPECT_EQ(t.ball->x, -30);
  EXPECT_EQ(t.ball->y, -5);
  EXPECT_EQ(t.ball->linearVelocityY, 0);
  // The real world did not move.
  EXPECT_EQ(t.w.numBodies, 2);
}

TEST(GachaPrediction, NoHitGivesNoPositions) {
  struct Case {
    const char* what;
    double ballX;
    bool raised;
    bool listed;
  };
  // Each case changes one condition of the hit above: the ball's place, the flipper's angle, or
  // the list. In the last case the flipper is still in the world, but only listed flippers are
  // swung.
  const Case cases[] = {
      {"ball out of reach", 200, false, true},
      {"flipper already raised", -30, true, true},
      {"no flippers", -30, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Table t(k.ballX, -5);
    if (k.raised) t.right.flipper->angle = t.right.maxRad;
    std::vector<Flipper*> flippers;
    if (k.listed) flippers.push_back(&t.right);
    const PredictionResult r = Flipper::predictCollision(flippers, 0.05, *t.ball);
    EXPECT_FALSE(r.willCollide);
    EXPECT_TRUE(r.xs.empty());
    EXPECT_TRUE(r.ys.empty());
  }
}

TEST(GachaPrediction, PredictionsThatCannotEndAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Table t(-30, -5);
  Body* before = t.right.flipper;
  std::vector<Flipper*> flippers{&t.right};
  t.right.maxRad = nan;
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(flippers, 0.05, *t.ball); }), "フリッパーの角度が有限ではありません");
  // A finite limit again, so that the next refusal can come from the speed alone.
  t.right.maxRad = 0.5;
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(flippers, nan, *t.ball); }), "フリッパーの角度が有限ではありません");
  // Turning away from the target for ever.
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(flippers, -0.01, *t.ball); }), "フリッパーの予測が終わりません");
  // The refused calls, too, must leave the flipper with its own body.
  EXPECT_EQ(t.right.flipper, before);
  Body loose(0, 0, nullptr);
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(flippers, 0.05, loose); }), "追加されていない剛体は予測できません");
  Flipper bare;
  std::vector<Flipper*> unbuilt{&bare};
  EXPECT_EQ(errorOf([&] { Flipper::predictCollision(unbuilt, 0.05, *t.ball); }), "フリッパーが初期化されていません");
}

}  // namespace
}  // namespace gacha_physics::vavuzav
