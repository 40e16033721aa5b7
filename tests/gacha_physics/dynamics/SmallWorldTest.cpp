// The prediction world: adding and removing, clearing, the step with and
// without continuous collision, gravity, and the ended-contact events that a
// clear leaves for the next step.
#include "gacha_physics/dynamics/SmallWorld.hpp"

#include <gtest/gtest.h>

#include "gacha_physics/collision/shape/ShapeRect.hpp"
#include "gacha_physics/support/Errors.hpp"
#include "gacha_physics/support/Field.hpp"

namespace gacha_physics::dynamics {
namespace {

using collision::shape::ShapeRect;
using testing::errorOf;
using testing::Field;

TEST(GachaSmallWorld, AddRemoveAndClear) {
  Field f;
  SmallWorld w;
  // Clearing a world that never held a body must work and leave the counts at zero.
  w.clear();
  EXPECT_EQ(w.numBodies, 0);
  Body& a = f.ball(0, 0, 1);
  w.addBody(a);
  EXPECT_EQ(w.numBodies, 1);
  EXPECT_EQ(w.numShapes, 1);
  EXPECT_EQ(w.get_bodyList(), &a);
  // The prediction world does not enter itself as the body's world, so this pointer cannot tell
  // whether a body is in it.
  EXPECT_EQ(a.world, nullptr);
  EXPECT_EQ(errorOf([&] { w.removeBody(f.ball(5, 5, 1)); }), "Internal Error");
  w.removeBody(a);
  EXPECT_EQ(w.numBodies, 0);
  EXPECT_EQ(w.numShapes, 0);
  EXPECT_EQ(w.get_bodyList(), nullptr);
  EXPECT_EQ(w.get_shapeList(), nullptr);
  // A removed body can be added again. Here it shares the world with a body handed over through
  // keep, and the clear has to deal with both.
  w.addBody(a);
  Body& b = w.keep(std::make_unique<Body>(3, 0, nullptr));
  w.addBody(b);
  w.clear();
  EXPECT_EQ(w.numBodies, 0);
  // Only a is read after the clear. Its shape must be marked as no longer added, or it would still
  // seem to belong to a world.
  EXPECT_FALSE(a._shapeList->added);
}

TEST(GachaSmallWorld, OnlyTheFlaggedStepLetsAFastBallThroughAWall) {
  for (bool withoutCCD : {false, true}) {
    SCOPED_TRACE(withoutCCD);
    Field f;
    SmallWorld w(0, 0);
    Body& wall = f.body(100, 0, f.make<ShapeRect>(2, 60), BodyType::Static);
    Body& ball = f.ball(0, 0, 5);
    ball.linearVelocityX = 50;
    w.addBody(wall);
    w.addBody(ball);
    // Unhindered, six steps at 50 would carry the ball to x = 300, far beyond the wall at 100.
    for (int i = 0; i < 6; ++i) w.step(withoutCCD);
    if (withoutCCD) {
      EXPECT_GT(ball.x, 100);
    } else {
      EXPECT_LT(ball.x, 100);
    }
  }
}

TEST(GachaSmallWorld, GravityReachesDynamicBodiesOnce) {
  Field f;
  SmallWorld w(0.5, 2);
  Body& ball = f.ball(0, 0, 1);
  Body& still = f.body(50, 0, f.make<ShapeRect>(2, 2), BodyType::Kinematic);
  w.addBody(ball);
  w.addBody(still);
  w.step();
  EXPECT_EQ(ball.linearVelocityX, 0.5);
  EXPECT_EQ(ball.linearVelocityY, 2);
  // Gravity is added before the position moves, so the ball already falls by 2 in its first step.
  // A second helping would show as a velocity of 4.
  EXPECT_EQ(ball.y, 2);
  EXPECT_EQ(still.linearVelocityY, 0);
}

TEST(GachaSmallWorld, AClearReportsTheEndedTouchesUntilTheNextStep) {
  Field f;
  SmallWorld w(0, 0);
  Body& a = f.ball(0, 0, 5);
  Body& b = f.ball(5, 0, 5);
  w.addBody(a);
  w.addBody(b);
  w.step(true);
  w.step(true);
  ASSERT_TRUE(w.bodiesTouching(a, &b));
  w.clear();
  EXPECT_TRUE(w.isBodyContactDestroyed(a, &b));
  // The ended touch is kept for one round of queries, and the next step drops it even though the
  // world is now empty.
  w.step();
  EXPECT_FALSE(w.isBodyContactDestroyed(a, &b));
}

}  // namespace
}  // namespace gacha_physics::dynamics
