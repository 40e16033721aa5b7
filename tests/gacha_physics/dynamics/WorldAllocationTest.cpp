// Once its pools and lists have grown to what a repeating scene needs, a
// world step allocates nothing: contacts, pairs, the event lists, the sweep
// arrays and the constraint list are all reused.
#include <gtest/gtest.h>

#include <vector>

#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/dynamics/World.hpp"
#include "gacha_physics/support/Field.hpp"
#include "support/CountingAllocator.hpp"

namespace gacha_physics::dynamics {
namespace {

using collision::broadphase::BroadPhaseType;
using collision::shape::ShapeLine;
using testing::Field;
using vztest::AllocationWindow;

TEST(GachaWorldAllocation, ARepeatingSceneStepsWithoutAllocating) {
  for (BroadPhaseType t : {BroadPhaseType::SelectiveSweep, BroadPhaseType::BruteForce}) {
    Field f;
    World w(t);
    Body& walls = f.body(0, 0, f.make<ShapeLine>(0, 0, 100, 0), BodyType::Static);
    walls.addShape(f.make<ShapeLine>(100, 0, 100, 100));
    walls.addShape(f.make<ShapeLine>(100, 100, 0, 100));
    walls.addShape(f.make<ShapeLine>(0, 100, 0, 0));
    w.addBody(walls);
    std::vector<Body*> balls;
    for (int i = 0; i < 12; ++i) {
      Body& b = f.ball(10 + (i % 4) * 20, 10 + (i / 4) * 25, 4);
      b.useCCD = i % 2 == 0;
      w.addBody(b);
      balls.push_back(&b);
    }
    // Each period starts from the same poses and velocities.
    auto period = [&] {
      for (std::size_t i = 0; i < balls.size(); ++i) {
        Body& b = *balls[i];
        b.x = 10 + static_cast<double>(i % 4) * 20;
        b.y = 10 + static_cast<double>(i / 4) * 25;
        b.angle = 0;
        b.linearVelocityX = i % 3 == 0 ? 6 : -3;
        b.linearVelocityY = i % 2 == 0 ? -2 : 1;
        b.angularVelocity = 0;
      }
      for (int s = 0; s < 120; ++s) w.step();
    };
    // The first periods start from the contacts the last one left.
    for (int i = 0; i < 6; ++i) period();
    AllocationWindow window;
    period();
    EXPECT_EQ(window.allocations(), 0u);
    EXPECT_GT(w.contactManager.numContacts, 0);
  }
}

}  // namespace
}  // namespace gacha_physics::dynamics
