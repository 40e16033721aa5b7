// The per-step contact update: points from infos, touching counts and
// events, sensors, a rising flipper's strike and what it leaves on the
// ball, the reflection adjustment after the solver and the reflection cap
// when touching ends.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/dynamics/constraint/contact/Contact.hpp"
#include "physics/support/Field.hpp"
#include "physics/util/ContactEventManager.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "physics/vavuzav/IFlipperAdjuster.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::dynamics::constraint::contact {
namespace {

using collision::shape::Shape;
using physics::testing::Field;
using MathFixed = ::vavuzav::common::math::MathFixed;

// An adjuster that answers fixed values and records what it was asked.
class FixedAdjuster : public vavuzav::IFlipperAdjuster {
 public:
  explicit FixedAdjuster(vavuzav::FlipperAdjustment v) : values(v) {}
  vavuzav::FlipperAdjustment interpolateData(double dx, double dy, const vavuzav::Flipper&) override {
    askedX = dx;
    askedY = dy;
    ++calls;
    return values;
  }
  vavuzav::FlipperAdjustment values;
  double askedX = 0;
  double askedY = 0;
  int calls = 0;
};

// A contact between two shapes with its event manager; `touch` writes one
// info and runs the update, `part` runs it with none.
struct Pair {
  Pair(Shape& a, Shape& b) {
    c.shape1 = &a;
    c.shape2 = &b;
    c.attach();
  }
  void touch(double nx = 0, double ny = 1, double overlap = 1) {
    c.contactInfo1.set(0, 5, nx, ny, overlap);
    c.numContactInfo = 1;
    c.updateContactPoints(events);
  }
  void part() {
    c.numContactInfo = 0;
    c.updateContactPoints(events);
  }
  Contact c;
  util::ContactEventManager events;
};

// A left flipper pivoted at (-20, 8), pointing +x, and a ball above it.
struct FlipperTable {
  FlipperTable() {
    shape = &f.make<collision::shape::ShapeFlipper>(6, 2, 40, &flipper, 0);
    pivot = &f.body(-20, 8, *shape, BodyType::Kinematic);
    pivot->usePreviousAngularVelocity = true;
    flipper.flipper = pivot;
    flipper.left = true;
    ball = &f.ball(0, 0, 5);
  }
  Field f;
  vavuzav::Flipper flipper;
  collision::shape::ShapeFlipper* shape = nullptr;
  Body* pivot = nullptr;
  Body* ball = nullptr;
};

TEST(Contact, TouchingBeginsContinuesAndEnds) {
  Field f;
  Body& ball = f.ball(0, 0, 5);
  Body& floor = f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 5, 50, 5), BodyType::Static);
  Pair p(*ball._shapeList, *floor._shapeList);
  EXPECT_EQ(ball._shapeList->contactLink, &p.c.link1);
  EXPECT_EQ(p.c.link1.theOtherShape, floor._shapeList);

  p.touch();
  EXPECT_EQ(p.c.numContactPoints, 1);
  EXPECT_FALSE(p.c.contactPoint1.warmStarting);
  EXPECT_EQ(ball.contactCount, 1);
  EXPECT_EQ(floor._shapeList->contactCount, 1);
  EXPECT_TRUE(p.events.isShapeContactCreated(*ball._shapeList));
  EXPECT_TRUE(p.events.isBodyContactCreated(ball, &floor));

  p.events.update();
  p.touch();
  // The info's id matched point 1, which continues (warm start).
  EXPECT_TRUE(p.c.contactPoint1.warmStarting);
  EXPECT_EQ(p.c.contactInfo1.id, -1);
  EXPECT_FALSE(p.events.isShapeContactCreated(*ball._shapeList));
  EXPECT_TRUE(p.events.shapesTouching(*floor._shapeList, ball._shapeList));

  p.events.update();
  p.part();
  EXPECT_EQ(p.c.numContactPoints, 0);
  EXPECT_EQ(ball.contactCount, 0);
  EXPECT_TRUE(p.events.isShapeContactDestroyed(*ball._shapeList, floor._shapeList));
  EXPECT_TRUE(p.events.isBodyContactDestroyed(floor, &ball));
  EXPECT_FALSE(p.events.bodiesTouching(ball));
}

TEST(Contact, SensorsWithoutACommonBounceBitTouchButExchangeNothing) {
  Field f;
  Body& ball = f.ball(0, 0, 5);
  Body& zone = f.ball(0, 6, 5, BodyType::Static);
  ball.limitReflectionVelocity = true;
  for (Shape* s : {ball._shapeList, zone._shapeList}) s->sensor = true;
  ball._shapeList->bounceBitMask = 1;
  zone._shapeList->bounceBitMask = 2;
  Pair p(*ball._shapeList, *zone._shapeList);
  p.touch();
  EXPECT_EQ(p.c.numContactPoints, 1);
  EXPECT_TRUE(p.c.contactPoint1.disabled);
  EXPECT_TRUE(p.events.shapesTouching(*ball._shapeList));
  EXPECT_FALSE(p.c.requestReflectionAdjustment);
  EXPECT_FALSE(p.c.isColliding());

  // Sharing a bounce bit, or only one of them a sensor: solved.
  zone._shapeList->bounceBitMask = 3;
  Pair q(*ball._shapeList, *zone._shapeList);
  q.touch();
  EXPECT_FALSE(q.c.contactPoint1.disabled);
  EXPECT_TRUE(q.c.requestReflectionAdjustment);
}

TEST(Contact, ARisingFlipperRegistersOneStrikeOnTheBall) {
  FlipperTable t;
  t.flipper.rotationState = 1;
  t.ball->linearVelocityY = 1;
  Pair p(*t.shape, *t.ball->_shapeList);
  p.touch(0, -1);
  EXPECT_TRUE(p.c.hitByFlipper);
  EXPECT_TRUE(p.c.requestAdjustment);
  EXPECT_EQ(t.ball->lastHitFlipper, &t.flipper);
  EXPECT_EQ(t.ball->flipperHitPositionX, 0);
  EXPECT_EQ(t.ball->flipperHitPositionY, 0);

  // While the strike stands, no second one registers.
  t.ball->x = 3;
  p.c.requestAdjustment = false;
  p.touch(0, -1);
  EXPECT_FALSE(p.c.requestAdjustment);
  EXPECT_EQ(t.ball->flipperHitPositionX, 0);

  // Touching ends: the strike is cleaned up.
  p.part();
  EXPECT_FALSE(p.c.hitByFlipper);
  EXPECT_EQ(t.ball->lastHitFlipper, nullptr);
}

TEST(Contact, AStillOrFallingFlipperOnlyCollides) {
  for (int state : {0, -1}) {
    FlipperTable t;
    t.flipper.rotationState = state;
    t.ball->linearVelocityY = 1;
    Pair p(*t.ball->_shapeList, *t.shape);
    p.touch();
    EXPECT_FALSE(p.c.hitByFlipper);
    EXPECT_EQ(t.ball->lastHitFlipper, nullptr);
    EXPECT_FALSE(p.c.contactPoint1.disabled);
  }
}

TEST(Contact, AStruckBallMovingUpIsNotHeldByItsFlipper) {
  FlipperTable t;
  t.ball->lastHitFlipper = &t.flipper;
  t.ball->linearVelocityY = -0.1;
  Pair p(*t.ball->_shapeList, *t.shape);
  p.touch();
  EXPECT_TRUE(p.c.contactPoint1.disabled);
  // Moving down again it is solved.
  t.ball->linearVelocityY = 0.1;
  p.touch();
  EXPECT_FALSE(p.c.contactPoint1.disabled);
}

TEST(Contact, ABallLeavingTheStrikingFaceFasterThanTheFaceIsNotHeld) {
  // The left flipper's striking face at angle 0 faces -y; its normal is as
  // long as the reduced root radius, 4.
  struct Case {
    double vy, angularVelocity;
    bool disabled;
  } cases[] = {
      {-1, 0, true},
      {0.1, 0, false},
      // 0.2 up is a projection of about 0.79: held.
      {-0.2, 0, false},
      // The face rising with the ball: relative to it the ball does not
      // leave. (w = -0.05 moves the surface at the ball by (-0.4, -1).)
      {-1, -0.05, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.vy);
    FlipperTable t;
    t.flipper.rotationState = 1;
    t.ball->linearVelocityY = k.vy;
    t.pivot->angularVelocity = k.angularVelocity;
    Pair p(*t.ball->_shapeList, *t.shape);
    p.touch();
    EXPECT_EQ(p.c.contactPoint1.disabled, k.disabled);
    // A disabled update registers no strike.
    EXPECT_EQ(p.c.hitByFlipper, !k.disabled);
  }
}

TEST(Contact, WithoutAnAdjusterTheStrikeIsRecordedAndTheVelocityKept) {
  FlipperTable t;
  t.flipper.rotationState = 1;
  t.ball->linearVelocityX = 0.3;
  t.ball->linearVelocityY = 1;
  Pair p(*t.shape, *t.ball->_shapeList);
  p.touch(0, -1);
  p.c.afterStep();
  EXPECT_FALSE(p.c.requestAdjustment);
  EXPECT_TRUE(t.ball->hitByFlipper);
  EXPECT_EQ(t.ball->lastHitFlipper, &t.flipper);
  EXPECT_EQ(t.ball->linearVelocityX, 0.3);
  EXPECT_EQ(t.ball->linearVelocityY, 1);
}

TEST(Contact, NeutralAdjustmentRebuildsTheVelocityFromItsSixDecimalAngleAndSpeed) {
  FlipperTable t;
  FixedAdjuster a({0, 0, 1, 0});
  t.flipper.adjuster = &a;
  t.flipper.rotationState = 1;
  t.ball->linearVelocityX = 0.3;
  t.ball->linearVelocityY = 1;
  Pair p(*t.ball->_shapeList, *t.shape);
  p.touch();
  p.c.afterStep();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(a.askedX, 20);
  EXPECT_EQ(a.askedY, -8);
  const double angle = MathFixed::atan2(-0.3, -1.0);
  const double speed = MathFixed::sqrt(0.3 * 0.3 + 1.0 * 1.0);
  EXPECT_EQ(t.ball->linearVelocityX, -speed * MathFixed::sin(angle));
  EXPECT_EQ(t.ball->linearVelocityY, -speed * MathFixed::cos(angle));
  EXPECT_NEAR(t.ball->linearVelocityX, 0.3, 1e-5);
}

TEST(Contact, AdjustmentScalesTheNormalComponent) {
  // The flipper second: the point's normal (0, 1) points from the ball into
  // the flipper, so the adjustment works along (0, -1).
  FlipperTable t;
  FixedAdjuster a({0, 0, 2, 0.5});
  t.flipper.adjuster = &a;
  t.ball->linearVelocityY = -3;
  Pair p(*t.ball->_shapeList, *t.shape);
  p.c.contactPoint1.nx = 0;
  p.c.contactPoint1.ny = 1;
  p.c.adjustFlipperReflection(*t.ball, t.flipper, true);
  // The normal component 3 becomes 2 * 3 + 0.5; the direction stays.
  EXPECT_EQ(t.ball->linearVelocityY, -6.5);
  EXPECT_EQ(t.ball->linearVelocityX, 0);
  EXPECT_TRUE(t.ball->hitByFlipper);
}

TEST(Contact, TheDirectionBlendIsLinearWithoutWrapping) {
  // Solved direction 3.1, target -3.1 (a left flipper), coefficient 0.5:
  // the blend is 0, motion toward -y, not a half turn.
  FlipperTable t;
  FixedAdjuster a({-3.1, 0.5, 1, 0});
  t.flipper.adjuster = &a;
  const double speed = 2;
  t.ball->linearVelocityX = -speed * MathFixed::sin(3.1);
  t.ball->linearVelocityY = -speed * MathFixed::cos(3.1);
  Pair p(*t.ball->_shapeList, *t.shape);
  p.c.contactPoint1.nx = 1;
  p.c.contactPoint1.ny = 0;
  p.c.adjustFlipperReflection(*t.ball, t.flipper, true);
  EXPECT_NEAR(t.ball->linearVelocityX, 0, 1e-5);
  EXPECT_NEAR(t.ball->linearVelocityY, -speed, 1e-5);
  // A right flipper negates the target: 3.1 and 3.1 blend to 3.1.
  t.flipper.left = false;
  t.ball->linearVelocityX = -speed * MathFixed::sin(3.1);
  t.ball->linearVelocityY = -speed * MathFixed::cos(3.1);
  p.c.adjustFlipperReflection(*t.ball, t.flipper, true);
  EXPECT_NEAR(t.ball->linearVelocityY, speed * -MathFixed::cos(3.1), 1e-5);
}

TEST(Contact, TheReflectionCapUsesTheVelocitiesBeforeEitherChanged) {
  Field f;
  Body& a = f.ball(0, 0, 5);
  Body& b = f.ball(0, 8, 5);
  a.limitReflectionVelocity = true;
  a.maxReflectionVelocity = 5;
  b.limitReflectionVelocity = true;
  b.maxReflectionVelocity = 1;
  a.linearVelocityX = 3;
  a.linearVelocityY = 4;
  b.linearVelocityX = 0;
  b.linearVelocityY = 10;
  Pair p(*a._shapeList, *b._shapeList);
  p.touch();
  ASSERT_TRUE(p.c.requestReflectionAdjustment);
  p.part();
  // b capped at a's 5; a (speed 5) capped at b's 1.
  EXPECT_EQ(b.linearVelocityY, 10 * 5 / 10.0);
  EXPECT_EQ(a.linearVelocityX, 3 * 1 / 5.0);
  EXPECT_EQ(a.linearVelocityY, 4 * 1 / 5.0);
}

TEST(Contact, AReflectionCapBelowTheRootsResolutionStopsTheBody) {
  Field f;
  Body& a = f.ball(0, 0, 5);
  Body& b = f.ball(0, 8, 5);
  a.limitReflectionVelocity = true;
  a.maxReflectionVelocity = 0;
  b.linearVelocityY = 1e-8;
  Pair p(*a._shapeList, *b._shapeList);
  p.touch();
  p.part();
  EXPECT_EQ(b.linearVelocityY, 0);
  EXPECT_FALSE(std::isnan(b.linearVelocityX));
}

TEST(Contact, TheReflectionFlagOutlivesTheRecord) {
  Field f;
  Body& a = f.ball(0, 0, 5);
  Body& b = f.ball(0, 8, 5);
  a.limitReflectionVelocity = true;
  Pair p(*a._shapeList, *b._shapeList);
  p.touch();
  p.c.detach(p.events);
  p.c.dispose();
  EXPECT_TRUE(p.c.requestReflectionAdjustment);
  EXPECT_EQ(p.c.shape1, nullptr);
  EXPECT_EQ(p.c.numContactPoints, 0);
  EXPECT_EQ(a._shapeList->contactLink, nullptr);
}

TEST(Contact, BodyEventsFollowTheFirstAndTheLastShapeContact) {
  Field f;
  Body& ball = f.ball(0, 0, 5);
  auto& left = f.make<collision::shape::ShapeLine>(-50, 5, 0, 5);
  auto& right = f.make<collision::shape::ShapeLine>(0, 5, 50, 5);
  Body& floor = f.body(0, 0, left, BodyType::Static);
  floor.addShape(right);
  util::ContactEventManager events;
  Contact c1;
  Contact c2;
  for (auto [c, s] : {std::pair{&c1, &left}, std::pair{&c2, &right}}) {
    c->shape1 = ball._shapeList;
    c->shape2 = s;
    c->attach();
    c->contactInfo1.set(0, 5, 0, 1, 1);
    c->numContactInfo = 1;
  }
  c1.updateContactPoints(events);
  c2.updateContactPoints(events);
  EXPECT_EQ(events.newBodyPairs.get_length(), 1);
  EXPECT_EQ(events.newShapePairs.get_length(), 2);
  EXPECT_EQ(ball.contactCount, 2);

  // The contact that began the body pair ends first: the pair still
  // touches, and its entry moves to the contact that still touches.
  events.update();
  c1.numContactInfo = 0;
  c1.updateContactPoints(events);
  EXPECT_EQ(events.oldBodyPairs.get_length(), 0);
  EXPECT_TRUE(events.bodiesTouching(ball, &floor));
  ASSERT_EQ(events.bodyPairs.get_length(), 1);
  EXPECT_EQ(events.bodyPairs.pairs[0].contact, &c2);
  c2.contactPoint1.impulseN = -1;
  EXPECT_TRUE(events.bodiesColliding(ball, &floor));

  c2.numContactInfo = 0;
  c2.updateContactPoints(events);
  EXPECT_TRUE(events.isBodyContactDestroyed(ball, &floor));
  EXPECT_FALSE(events.bodiesTouching(floor));
}

}  // namespace
}  // namespace physics::dynamics::constraint::contact
