// Once its pools and lists have grown to what a repeating scene needs, a
// world step allocates nothing: contacts, pairs, event lists and the
// constraint list are all reused.
#include <gtest/gtest.h>

#include "physics/dynamics/World.hpp"
#include "support/CountingAllocator.hpp"
#include "physics/support/Field.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::dynamics {
namespace {

using vztest::AllocationWindow;
using physics::testing::Field;

TEST(WorldAllocation, ARepeatingSceneStepsWithoutAllocating) {
  Field f;
  World w;
  vavuzav::Flipper flipper;
  Body& walls = f.body(0, 0, f.make<collision::shape::ShapeLine>(0, 0, 200, 0), BodyType::Static);
  walls.addShape(f.make<collision::shape::ShapeLine>(200, 0, 200, 300));
  walls.addShape(f.make<collision::shape::ShapeLine>(200, 300, 0, 300));
  walls.addShape(f.make<collision::shape::ShapeLine>(0, 300, 0, 0));
  Body& block = f.body(60, 120, f.make<collision::shape::ShapeRect>(40, 10), BodyType::Static);
  Body& wedge = f.body(140, 220, f.make<collision::shape::ShapeSector>(30, 1.0), BodyType::Static);
  Body& ring = f.body(150, 70, f.make<collision::shape::ShapeDonut>(15, 5), BodyType::Static);
  Body& arc = f.body(50, 230, f.make<collision::shape::ShapeWifi>(25, 5, 0.7), BodyType::Static);
  Body& bat = f.body(100, 280, f.make<collision::shape::ShapeFlipper>(6, 2, 40, &flipper), BodyType::Kinematic);
  bat.useCCD = true;
  flipper.flipper = &bat;
  Body& ball = f.ball(30, 30, 6);
  ball.useCCD = true;
  Body& pebble = f.ball(170, 30, 4);
  for (Body* b : {&walls, &block, &wedge, &ring, &arc, &bat, &ball, &pebble}) w._addBody(*b);

  // Each period starts from the same poses and velocities.
  auto period = [&] {
    ball.x = 30;
    ball.y = 30;
    ball.linearVelocityX = 7;
    ball.linearVelocityY = 3;
    pebble.x = 170;
    pebble.y = 30;
    pebble.linearVelocityX = -5;
    pebble.linearVelocityY = 6;
    bat.angle = 0;
    for (int i = 0; i < 300; ++i) {
      bat.angularVelocity = i % 40 < 5 ? -0.1 : (i % 40 < 10 ? 0.1 : 0);
      flipper.rotationState = i % 40 < 5 ? 1 : 0;
      w.step();
    }
  };
  period();
  period();
  AllocationWindow window;
  period();
  EXPECT_EQ(window.allocations(), 0u);
  EXPECT_GT(w.contactManager.numContacts, 0);
}

}  // namespace
}  // namespace physics::dynamics
