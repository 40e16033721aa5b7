// What the world answers about touching across steps: the windows of the
// created and destroyed lists, removals between steps, colliding against
// touching, and body pairs of several shapes.
#include <gtest/gtest.h>

#include "physics/dynamics/World.hpp"
#include "physics/support/Field.hpp"

namespace physics::util {
namespace {

using collision::broadphase::BroadPhaseType;
using dynamics::Body;
using dynamics::BodyType;
using dynamics::World;
using physics::testing::Field;

TEST(ContactEvents, ACircleRestingOnALineTouchesItInBothOrders) {
  Field f;
  World w;
  Body& floor = f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 5, 50, 5), BodyType::Static);
  // The circle reaches down to 0.5 + 5 = 5.5, which is 0.5 past the line at y 5, so the first step
  // already finds an overlap.
  Body& ball = f.ball(0, 0.5, 5);
  w._addBody(floor);
  w._addBody(ball);
  w.step();
  EXPECT_TRUE(w.shapesTouching(*ball._shapeList, floor._shapeList));
  EXPECT_TRUE(w.shapesTouching(*floor._shapeList, ball._shapeList));
  EXPECT_TRUE(w.shapesTouching(*ball._shapeList));
  EXPECT_TRUE(w.bodiesTouching(floor, &ball));
}

TEST(ContactEvents, CreatedAndDestroyedHoldForOneStep) {
  // A ball drifting onto a block at 0.5 per step (too slow to bounce) and,
  // once resting, sent away.
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  Body& block = f.body(0, 0, f.make<collision::shape::ShapeRect>(10, 10), BodyType::Static);
  // The ball's lower edge starts at -11.2 + 5 = -6.2, 1.2 short of the block's top at -5, so three
  // moves of 0.5 are needed to close the gap.
  Body& ball = f.ball(0, -11.2, 5);
  ball.linearVelocityY = 0.5;
  w._addBody(block);
  w._addBody(ball);
  const auto& s = *ball._shapeList;
  int created = 0;
  int destroyed = 0;
  int touching = 0;
  for (int i = 0; i < 12; ++i) {
    if (i == 8) ball.linearVelocityY = -3;
    // Read before the step, this is still the previous step's answer; the pair of values gives the
    // edge that the event lists must match.
    const bool wasTouching = w.shapesTouching(s);
    w.step();
    const bool now = w.shapesTouching(s, block._shapeList);
    touching += now;
    EXPECT_EQ(w.isShapeContactCreated(s, block._shapeList), !wasTouching && now) << i;
    // The shapes are passed in the opposite order to the line above, so the lookup must not depend
    // on which comes first.
    EXPECT_EQ(w.isShapeContactDestroyed(*block._shapeList, &s), wasTouching && !now) << i;
    EXPECT_EQ(w.isBodyContactCreated(ball), !wasTouching && now) << i;
    created += w.isShapeContactCreated(s);
    destroyed += w.isShapeContactDestroyed(s);
  }
  // Without this the loop could pass with no touch at all, since every edge check would compare
  // false with false.
  EXPECT_GT(touching, 3);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(destroyed, 1);
}

TEST(ContactEvents, TouchingWithoutAPushingImpulseIsNotColliding) {
  // Overlapping, but already moving apart faster than any bounce.
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  Body& floor = f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 5, 50, 5), BodyType::Static);
  Body& ball = f.ball(0, 0.5, 5);
  ball.linearVelocityY = -3;
  w._addBody(floor);
  w._addBody(ball);
  w.step();
  // One step at -3 has already lifted the lower edge from 5.5 to 2.5, clear of the line; touching
  // reports the overlap found during the step, not the final pose.
  EXPECT_TRUE(w.shapesTouching(*ball._shapeList));
  EXPECT_FALSE(w.shapesColliding(*ball._shapeList));
  EXPECT_FALSE(w.bodiesColliding(ball, &floor));

  // This ball has the same 0.5 overlap but moves into the floor, so the solver has to push. At x
  // 20 it is clear of the first ball.
  Body& other = f.ball(20, 0.5, 5);
  other.linearVelocityY = 2;
  w._addBody(other);
  w.step();
  EXPECT_TRUE(w.shapesColliding(*other._shapeList, floor._shapeList));
  EXPECT_TRUE(w.bodiesColliding(floor));
}

TEST(ContactEvents, RemovalBetweenStepsEndsTouchingAtOnce) {
  Field f;
  World w;
  Body& floor = f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 5, 50, 5), BodyType::Static);
  Body& ball = f.ball(0, 0.5, 5);
  w._addBody(floor);
  w._addBody(ball);
  w.step();
  // The second step empties the created list while the touch goes on, so the removal below ends an
  // established contact.
  w.step();
  ASSERT_TRUE(w.bodiesTouching(ball));
  ASSERT_FALSE(w.isBodyContactCreated(ball));
  w._removeBody(ball);
  // No step runs in between: the removal itself must record the end and bring both contact counts
  // down.
  EXPECT_TRUE(w.isBodyContactDestroyed(ball, &floor));
  EXPECT_TRUE(w.isShapeContactDestroyed(*floor._shapeList));
  EXPECT_FALSE(w.bodiesTouching(ball));
  EXPECT_EQ(ball.contactCount, 0);
  EXPECT_EQ(floor.contactCount, 0);
  // The destroyed entry lasts only until the next step, as it does for a touch that ends within a
  // step.
  w.step();
  EXPECT_FALSE(w.isBodyContactDestroyed(ball));
}

TEST(ContactEvents, ABodyPairBeginsWithItsFirstShapeContactAndEndsWithItsLast) {
  // A ball resting on two overlapping floor segments of one body.
  Field f;
  World w;
  auto& left = f.make<collision::shape::ShapeLine>(-100, 5, 10, 5);
  // The segments share x from -10 to 10, so the ball at x 0 touches both.
  auto& right = f.make<collision::shape::ShapeLine>(-10, 5, 100, 5);
  Body& floor = f.body(0, 0, left, BodyType::Static);
  floor.addShape(right);
  Body& ball = f.ball(0, 0.5, 5);
  w._addBody(floor);
  w._addBody(ball);
  w.step();
  EXPECT_TRUE(w.isShapeContactCreated(left));
  EXPECT_TRUE(w.isShapeContactCreated(right));
  // The second shape contact raises the ball's count to 2 but must not open another body pair.
  EXPECT_EQ(w.contactEvents().newBodyPairs.get_length(), 1);
  EXPECT_EQ(ball.contactCount, 2);

  // The first segment goes: the body pair still touches through the other.
  w.step();
  floor.removeShape(left);
  EXPECT_TRUE(w.isShapeContactDestroyed(left, ball._shapeList));
  EXPECT_FALSE(w.isBodyContactDestroyed(ball));
  EXPECT_TRUE(w.bodiesTouching(ball, &floor));
  w.step();
  // The answer now has to come from the right segment's contact, the only one left between the two
  // bodies.
  EXPECT_TRUE(w.bodiesColliding(floor, &ball));

  floor.removeShape(right);
  EXPECT_TRUE(w.isBodyContactDestroyed(ball, &floor));
  EXPECT_FALSE(w.bodiesTouching(ball));
}

}  // namespace
}  // namespace physics::util
