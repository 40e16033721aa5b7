// Contact points: the bounce threshold, coefficient mixing, position
// correction, friction bounds, warm starting, the flipper's previous
// angular velocity, and the sound answers for zero effective mass and
// negative coefficients.
#include "gacha_physics/dynamics/constraint/contact/ContactPoint.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/support/TestFlipperShape.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::dynamics::constraint::contact {
namespace {

using collision::shape::ShapeCircle;
using collision::shape::ShapeLine;
using MathCompat = ::vavuzav::common::math::MathCompat;

// A ball resting on a static floor below it; the normal points from the
// ball (shape 1) down into the floor.
struct BallOnFloor {
  ShapeCircle ball{1};
  ShapeLine floor{-10, 1, 10, 1};
  Body ballBody{0, 0, &ball};
  Body floorBody{0, 0, &floor, BodyType::Static};
  ContactPoint point;

  void start(double vy, double overlap = 0.1) {
    ballBody.linearVelocityY = vy;
    point.init(ball, floor, 0, 1, 0, 1, overlap, false);
  }
};

TEST(GachaContactPoint, BouncesOnlyWhenItApproachesFasterThanOneUnit) {
  struct Case {
    double vy;
    double wantTarget;
  };
  // Moving down (+y) toward the floor is an approach: rvn = -vy.
  const Case cases[] = {{0.5, 0}, {0.999, 0}, {1, 0.3}, {2, 0.6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.vy);
    BallOnFloor s;
    s.start(k.vy);
    EXPECT_EQ(s.point.rvn, -k.vy);
    s.point.preSolve();
    EXPECT_DOUBLE_EQ(s.point.target, k.wantTarget);
  }
}

TEST(GachaContactPoint, MixesCoefficientsByTheSquareRootOfTheProduct) {
  struct Case {
    double r1, r2, f1, f2;
    double wantRestitution, wantFriction;
  };
  const Case cases[] = {
      {0.3, 0.3, 0.1, 0.1, MathCompat::sqrt(0.09), MathCompat::sqrt(0.1 * 0.1)},
      {0.3, 0.6, 0, 0.5, MathCompat::sqrt(0.3 * 0.6), 0},
      // A negative coefficient counts as 0 instead of making the mix NaN.
      {-0.3, 0.6, -1, -1, 0, 0},
  };
  for (const Case& k : cases) {
    BallOnFloor s;
    s.ball.restitution = k.r1;
    s.floor.restitution = k.r2;
    s.ball.friction = k.f1;
    s.floor.friction = k.f2;
    s.start(2);
    s.point.preSolve();
    EXPECT_EQ(s.point.restitution, k.wantRestitution);
    EXPECT_EQ(s.point.friction, k.wantFriction);
    s.point.solve();
    EXPECT_FALSE(std::isnan(s.ballBody.linearVelocityY));
  }
}

TEST(GachaContactPoint, CorrectsPositionOnlyBeyondHalfAUnitOfOverlap) {
  for (auto [overlap, want] : {std::pair{0.4, 0.0}, std::pair{1.5, 0.2}}) {
    BallOnFloor s;
    s.start(0, overlap);
    s.point.preSolve();
    EXPECT_DOUBLE_EQ(s.point.targetPseudoVelocity, want);
    s.point.solve();
    // The pseudo impulse pushes the ball up (-y) by the target.
    EXPECT_DOUBLE_EQ(s.ballBody.pseudoLinearVelocityY, -want);
  }
}

TEST(GachaContactPoint, FrictionIsBoundByTheNormalImpulse) {
  BallOnFloor s;
  // Sliding along the floor without pressing on it: no normal impulse, so
  // no friction either.
  s.ballBody.linearVelocityX = 3;
  s.start(0);
  s.point.preSolve();
  s.point.solve();
  EXPECT_EQ(s.point.impulseN, 0);
  EXPECT_EQ(s.point.impulseT, 0);
  EXPECT_EQ(s.ballBody.linearVelocityX, 3);
  // Pressing on it: the tangent impulse stays within friction times the
  // normal one.
  s.start(2);
  s.point.preSolve();
  s.point.solve();
  EXPECT_LT(s.point.impulseN, 0);
  EXPECT_LE(std::abs(s.point.impulseT), -s.point.impulseN * s.point.friction);
  EXPECT_LT(s.ballBody.linearVelocityX, 3);
}

TEST(GachaContactPoint, AContinuingTouchStartsFromTheLastImpulses) {
  BallOnFloor s;
  s.start(2);
  s.point.preSolve();
  s.point.solve();
  const double impulse = s.point.impulseN;
  s.ballBody.linearVelocityY = 0.25;
  s.point.update(0, 1, 0, 1, 0.1, false);
  EXPECT_TRUE(s.point.warmStarting);
  s.point.preSolve();
  // The last normal impulse is applied once more before any pass.
  EXPECT_DOUBLE_EQ(s.ballBody.linearVelocityY, 0.25 + impulse * s.point.uv1ny);
  s.point.init(s.ball, s.floor, 0, 1, 0, 1, 0.1, false);
  EXPECT_FALSE(s.point.warmStarting);
  EXPECT_EQ(s.point.impulseN, 0);
}

// A dynamic body whose only shapes are lines weighs nothing: against a
// static body the effective mass is 1/0. The point then applies nothing.
TEST(GachaContactPoint, ZeroEffectiveMassAppliesNoImpulse) {
  ShapeLine stick(-1, 0, 1, 0);
  ShapeLine floor(-10, 1, 10, 1);
  Body massless(0, 0, &stick);
  Body ground(0, 0, &floor, BodyType::Static);
  massless.linearVelocityY = 2;
  ContactPoint p;
  p.init(stick, floor, 0, 1, 0, 1, 1, false);
  p.preSolve();
  p.solve();
  p.postSolve();
  EXPECT_EQ(p.denomn, 0);
  EXPECT_EQ(massless.linearVelocityY, 2);
  EXPECT_FALSE(std::isnan(massless.pseudoLinearVelocityY));
}

// A flipper body that swings up, with a previous angular velocity unlike
// its present one.
struct BallOnFlipper {
  vavuzav::Flipper flipper;
  testing::TestFlipperShape blade{&flipper};
  ShapeCircle ball{1};
  Body flipperBody{0, 0, &blade, BodyType::Kinematic};
  Body ballBody{0, -1, &ball};
  ContactPoint point;

  BallOnFlipper() {
    flipper.left = true;
    flipper.flipper = &flipperBody;
    flipperBody.usePreviousAngularVelocity = true;
    flipperBody.previousAngularVelocity = 0.2;
    flipperBody.angularVelocity = 0;
  }
};

TEST(GachaContactPoint, ASwingingFlipperHitsWithItsPreviousAngularVelocity) {
  BallOnFlipper s;
  s.flipper.rotationState = 1;
  s.ballBody.linearVelocityY = 0.5;
  s.point.init(s.ball, s.blade, 0, 0, 0, 1, 0.1, false);
  EXPECT_TRUE(s.point.cachedAngularVelocity2);
  EXPECT_EQ(s.flipperBody.angularVelocity, 0.2);
  s.point.preSolve();
  // A slow approach bounces against a flipper swinging up.
  EXPECT_DOUBLE_EQ(s.point.target, 0.5 * s.point.restitution);
  s.point.solve();
  s.point.postSolve();
  EXPECT_EQ(s.flipperBody.angularVelocity, 0);
}

TEST(GachaContactPoint, ADisabledPointChangesNothing) {
  BallOnFlipper s;
  s.ballBody.linearVelocityY = 3;
  s.point.init(s.ball, s.blade, 0, 0, 0, 1, 2, true);
  s.point.preSolve();
  s.point.solve();
  s.point.postSolve();
  EXPECT_EQ(s.flipperBody.angularVelocity, 0);
  EXPECT_EQ(s.ballBody.linearVelocityY, 3);
  EXPECT_EQ(s.ballBody.pseudoLinearVelocityY, 0);
}

}  // namespace
}  // namespace gacha_physics::dynamics::constraint::contact
