// The prediction world: construction, bodies that stay unmarked, copies it
// keeps until it is cleared, and its step (velocity solves only, one
// integration after the continuous pass, which every swept contact gets).
#include <gtest/gtest.h>

#include <memory>

#include "physics/dynamics/SmallWorld.hpp"
#include "physics/dynamics/World.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Field.hpp"

namespace physics::dynamics {
namespace {

using collision::broadphase::BroadPhaseType;
using physics::testing::errorOf;
using physics::testing::Field;

TEST(SmallWorld, ConstructionAloneAndInsideAWorld) {
  SmallWorld alone;
  EXPECT_EQ(alone.gravityX, 0);
  EXPECT_EQ(alone.gravityY, 0.1);
  EXPECT_EQ(alone.numIterations, 10);
  EXPECT_EQ(alone.broadPhase->type, BroadPhaseType::BruteForce);
  World w(BroadPhaseType::DynamicTree, 0.5, 0.25, 7);
  EXPECT_EQ(w.smallWorld.gravityX, 0);
  EXPECT_EQ(w.smallWorld.gravityY, 0);
  EXPECT_EQ(w.smallWorld.numIterations, 7);
  EXPECT_EQ(w.smallWorld.broadPhase->type, BroadPhaseType::BruteForce);
}

TEST(SmallWorld, BodiesComeAndGoUnmarked) {
  Field f;
  SmallWorld s;
  s.clear();
  Body& a = f.ball(0, 0, 1);
  Body& b = f.ball(10, 0, 1);
  a.angle = 0.5;
  s.addBody(a);
  s.addBody(b);
  EXPECT_EQ(a.world, nullptr);
  EXPECT_TRUE(a._shapeList->added);
  // Placed at its pose on the way in.
  EXPECT_EQ(a.r10, 0.479425);
  EXPECT_EQ(s.get_bodyList(), &a);
  EXPECT_EQ(s.numBodies, 2);
  EXPECT_EQ(s.numShapes, 2);

  // A shape registered elsewhere, and a body that is not here.
  World w;
  Body& c = f.ball(20, 0, 1);
  w._addBody(c);
  EXPECT_EQ(errorOf([&] { s.addBody(c); }), "Internal Error");
  Body stranger(0, 0);
  EXPECT_EQ(errorOf([&] { s.removeBody(stranger); }), "Internal Error");
  EXPECT_EQ(s.get_bodyList(), &a);

  s.removeBody(a);
  EXPECT_EQ(s.get_bodyList(), &b);
  EXPECT_FALSE(a._shapeList->added);
  s.clear();
  EXPECT_EQ(s.get_bodyList(), nullptr);
  EXPECT_EQ(s.get_shapeList(), nullptr);
  EXPECT_EQ(s.numBodies, 0);
  EXPECT_EQ(s.numShapes, 0);
}

TEST(SmallWorld, AdoptedCopiesLiveUntilTheNextClear) {
  Field f;
  SmallWorld s(0, 0);
  Body& wall = f.body(0, 8, f.make<collision::shape::ShapeRect>(100, 4), BodyType::Static);
  s.addBody(wall);
  Body& copy = s.adopt(f.ball(0, 0, 5).clone());
  copy.linearVelocityY = 2;
  s.step();
  s.step();
  EXPECT_TRUE(s.bodiesTouching(copy, &wall));
  // The copy's contact ends as it goes, and the wall keeps no link to it.
  s.clear();
  EXPECT_TRUE(s.isBodyContactDestroyed(wall));
  EXPECT_EQ(wall._shapeList->contactLink, nullptr);
  EXPECT_EQ(s.numBodies, 0);
}

TEST(SmallWorld, EveryBodyIsSweptAndStopsShortInTheSameStep) {
  // Without continuous collision of its own the ball is still swept: the
  // prediction world tests every contact its second pair search makes.
  for (bool skip : {false, true}) {
    Field f;
    SmallWorld s(0, 0);
    Body& wall = f.body(0, 41, f.make<collision::shape::ShapeRect>(400, 20), BodyType::Static);
    Body& ball = f.ball(0, 0, 5);
    ball.linearVelocityY = 40;
    s.addBody(wall);
    s.addBody(ball);
    s.step(skip);
    EXPECT_EQ(ball.maxStepRatio, 1) << skip;
    EXPECT_FALSE(ball._shapeList->useCCD) << skip;
    EXPECT_FALSE(wall._shapeList->useCCD) << skip;
    if (skip) {
      EXPECT_EQ(ball.y, 40);
      continue;
    }
    EXPECT_EQ(ball.y, 27.5);
    // The bounce, but no position correction: nothing fills the pseudo
    // velocities (a world would also push the ball 0.2 out).
    s.step();
    EXPECT_EQ(ball.linearVelocityY, -12);
    EXPECT_EQ(ball.y, 27.5 - 12);
    EXPECT_TRUE(s.bodiesColliding(ball, &wall));
    EXPECT_TRUE(s.isShapeContactCreated(*wall._shapeList));
  }
}

}  // namespace
}  // namespace physics::dynamics
