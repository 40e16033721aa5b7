// The impulse solver of one contact point: the bounce threshold (lifted
// while a flipper rises), the tolerated overlap, warm starting, the
// friction bound, the flipper's angular-velocity substitution and the
// six-decimal tangential mass.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/dynamics/constraint/contact/ContactPoint.hpp"
#include "physics/support/Field.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::dynamics::constraint::contact {
namespace {

using physics::testing::Field;
using MathFixed = ::vavuzav::common::math::MathFixed;

// A ball of radius 5 at the origin above a static floor line y = 5: the
// point (0, 5), the normal (0, 1) from the ball toward the floor.
struct Floor {
  Floor() {
    ball = &f.ball(0, 0, 5);
    floor = &f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 5, 50, 5), BodyType::Static);
  }
  ContactPoint& init(double overlap = 0.1) {
    p.init(*ball->_shapeList, *floor->_shapeList, 0, 5, 0, 1, overlap, false);
    return p;
  }
  Field f;
  Body* ball = nullptr;
  Body* floor = nullptr;
  ContactPoint p;
};

TEST(ContactPoint, ApproachesSlowerThanOneDoNotBounce) {
  struct Case {
    // The leaving speed after the integration's six-decimal cut.
    double speed, target, leaving;
  } cases[] = {
      // rvn = -1 is not above the threshold -1.
      {1, 0.3, -0.3},
      {0.99, 0, 0},
      {1.5, 1.5 * 0.3, -0.45},
      {0.2, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.speed);
    Floor t;
    t.ball->linearVelocityY = k.speed;
    ContactPoint& p = t.init();
    EXPECT_EQ(p.rvn, -k.speed);
    p.preSolve();
    EXPECT_EQ(p.restitution, 0.3);
    EXPECT_EQ(p.friction, 0.1);
    EXPECT_EQ(p.target, k.target);
    for (int i = 0; i < 10; ++i) p.solveVelocity();
    EXPECT_DOUBLE_EQ(t.ball->linearVelocityY, -k.target);
    EXPECT_LE(p.impulseN, 0);
    t.ball->integrate(1);
    EXPECT_EQ(t.ball->linearVelocityY, k.leaving);
  }
}

TEST(ContactPoint, EveryApproachBouncesOffARisingFlipper) {
  for (int state : {1, 0, -1}) {
    SCOPED_TRACE(state);
    Field f;
    vavuzav::Flipper flipper;
    flipper.rotationState = state;
    auto& shape = f.make<collision::shape::ShapeFlipper>(6, 2, 40, &flipper, 0);
    Body& pivot = f.body(-20, 8, shape, BodyType::Kinematic);
    pivot.usePreviousAngularVelocity = true;
    flipper.flipper = &pivot;
    Body& ball = f.ball(0, 0, 5);
    ball.linearVelocityY = 0.5;
    ContactPoint p;
    p.init(*ball._shapeList, shape, 0, 5, 0, 1, 0.1, false);
    p.preSolve();
    // Circle against flipper: the mixed coefficients of 0.1 with 0.4 and
    // 0.3 with 0.6.
    EXPECT_EQ(p.friction, 0.2);
    EXPECT_EQ(p.restitution, 0.424264);
    EXPECT_EQ(p.target, state == 1 ? 0.5 * 0.424264 : 0);
  }
}

TEST(ContactPoint, OverlapBeyondTheToleranceIsCorrectedByAFifthPerStep) {
  struct Case {
    double overlap, target;
  } cases[] = {{0.4, 0}, {0.5, 0}, {1.5, 0.2}, {3, 0.5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.overlap);
    Floor t;
    ContactPoint& p = t.init(k.overlap);
    p.preSolve();
    EXPECT_EQ(p.targetPseudoVelocity, k.target);
    for (int i = 0; i < 10; ++i) p.solvePseudoVelocity();
    // The pseudo pass moves the ball away by the target and leaves its real
    // velocity alone.
    EXPECT_NEAR(t.ball->pseudoLinearVelocityY, -k.target, 1e-12);
    EXPECT_EQ(t.ball->linearVelocityY, 0);
  }
}

TEST(ContactPoint, AContinuedPointStartsFromLastStepsImpulses) {
  Floor t;
  t.ball->linearVelocityX = 2;
  t.ball->linearVelocityY = 3;
  ContactPoint& p = t.init();
  p.preSolve();
  // A fresh point applies nothing before the passes.
  EXPECT_EQ(t.ball->linearVelocityX, 2);
  EXPECT_EQ(t.ball->linearVelocityY, 3);
  for (int i = 0; i < 10; ++i) p.solveVelocity();
  const double iN = p.impulseN;
  const double iT = p.impulseT;
  ASSERT_LT(iN, 0);
  ASSERT_NE(iT, 0);

  t.ball->linearVelocityX = 2;
  t.ball->linearVelocityY = 3;
  t.ball->angularVelocity = 0;
  p.update(0, 5, 0, 1, 0.1, false);
  EXPECT_TRUE(p.warmStarting);
  p.preSolve();
  EXPECT_EQ(t.ball->linearVelocityX, 2 + (p.uv1nx * iN + p.uv1tx * iT));
  EXPECT_EQ(t.ball->linearVelocityY, 3 + (p.uv1ny * iN + p.uv1ty * iT));
  EXPECT_EQ(t.ball->angularVelocity, p.uv1na * iN + p.uv1ta * iT);

  // init starts afresh.
  p.init(*t.ball->_shapeList, *t.floor->_shapeList, 0, 5, 0, 1, 0.1, false);
  EXPECT_EQ(p.impulseN, 0);
  EXPECT_FALSE(p.warmStarting);
}

TEST(ContactPoint, FrictionActsFromTheSecondPassOfAFreshPoint) {
  Floor t;
  t.ball->linearVelocityX = 2;
  t.ball->linearVelocityY = 3;
  ContactPoint& p = t.init();
  p.preSolve();
  p.solveVelocity();
  // No normal impulse yet when friction was solved: bound 0.
  EXPECT_EQ(p.impulseT, 0);
  EXPECT_EQ(t.ball->linearVelocityX, 2);
  p.solveVelocity();
  EXPECT_NE(p.impulseT, 0);
  EXPECT_LE(std::abs(p.impulseT), -p.impulseN * p.friction);
  EXPECT_LT(t.ball->linearVelocityX, 2);
}

TEST(ContactPoint, TheTangentialMassIsCutToSixDecimalsTheNormalOneIsNot) {
  Floor t;
  // A point off the line through the centre gives both lever arms.
  ContactPoint& p = t.p;
  p.init(*t.ball->_shapeList, *t.floor->_shapeList, 1.2345678, 4.9, 0, 1, 0.1, false);
  p.preSolve();
  EXPECT_EQ(p.denomt, MathFixed::fixedFloat(p.denomt));
  const double m = t.ball->invMass;
  const double i = t.ball->invInertia;
  EXPECT_EQ(p.denomt, MathFixed::fixedFloat(1 / (m + 0 + p.rvat1 * p.rvat1 * i + 0)));
  EXPECT_EQ(p.denomn, 1 / (m + 0 + p.rvan1 * p.rvan1 * i + 0));
  EXPECT_NE(p.denomn, MathFixed::fixedFloat(p.denomn));
}

TEST(ContactPoint, AChangedFlipperSpeedIsSolvedWithThePreviousOne) {
  struct Case {
    double previous, current;
    bool cached;
  } cases[] = {{0.3, 0.1, true}, {0, 0.1, false}, {0.3, 0.3, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.previous);
    Field f;
    Body& ball = f.ball(0, 0, 5);
    Body& pivot = f.body(-20, 8, f.make<collision::shape::ShapeFlipper>(6, 2, 40), BodyType::Kinematic);
    pivot.usePreviousAngularVelocity = true;
    pivot.previousAngularVelocity = k.previous;
    pivot.angularVelocity = k.current;
    ContactPoint p;
    p.init(*ball._shapeList, *pivot._shapeList, 0, 5, 0, 1, 0.1, false);
    EXPECT_EQ(p.cachedAngularVelocity2, k.cached);
    EXPECT_EQ(pivot.angularVelocity, k.cached ? k.previous : k.current);
    // rvn was measured with the substituted speed.
    EXPECT_EQ(p.rvn, (p.rvan2 * pivot.angularVelocity - 0) + 0);
    p.preSolve();
    p.postSolve();
    EXPECT_EQ(pivot.angularVelocity, k.current);
  }
}

TEST(ContactPoint, PriorityComesFromEitherBody) {
  for (int who = 0; who < 3; ++who) {
    Floor t;
    t.ball->higherPositionCorrectionPriority = who == 1;
    t.floor->higherPositionCorrectionPriority = who == 2;
    ContactPoint& p = t.init();
    p.preSolve();
    EXPECT_EQ(p.higherPositionCorrectionPriority, who != 0);
  }
}

TEST(ContactPoint, ADisabledPointIsInert) {
  Floor t;
  t.ball->linearVelocityY = 3;
  ContactPoint& p = t.p;
  p.init(*t.ball->_shapeList, *t.floor->_shapeList, 0, 5, 0, 1, 2, true);
  p.preSolve();
  p.solveVelocity();
  p.solvePseudoVelocity();
  p.postSolve();
  EXPECT_EQ(t.ball->linearVelocityY, 3);
  EXPECT_EQ(t.ball->pseudoLinearVelocityY, 0);
  EXPECT_EQ(p.impulseN, 0);
}

TEST(ContactPoint, BothBodiesImmovableGiveNoImpulseRatherThanADivisionByZero) {
  // A dynamic body whose only shape is a massless line, against a circle on
  // a static body.
  Field f;
  Body& lines = f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 5, 50, 5));
  Body& post = f.ball(0, 0, 5, BodyType::Static);
  ASSERT_EQ(lines.invMass, 0);
  lines.linearVelocityY = -3;
  ContactPoint p;
  p.init(*post._shapeList, *lines._shapeList, 0, 5, 0, 1, 1, false);
  p.preSolve();
  EXPECT_EQ(p.denomn, 0);
  EXPECT_EQ(p.denomt, 0);
  for (int i = 0; i < 10; ++i) p.solveVelocity();
  for (int i = 0; i < 10; ++i) p.solvePseudoVelocity();
  EXPECT_EQ(p.impulseN, 0);
  EXPECT_EQ(lines.linearVelocityY, -3);
  EXPECT_FALSE(std::isnan(lines.pseudoLinearVelocityY));
}

}  // namespace
}  // namespace physics::dynamics::constraint::contact
