// Once its pools and arrays have grown to what a repeating scene needs, the
// engine's per-step work allocates nothing: integration, shape syncs, all
// three broad phases and the collision library's update.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/collision/lib/CollisionLib.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/dynamics/Body.hpp"
#include "support/CountingAllocator.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics {
namespace {

using collision::broadphase::BroadPhase;
using collision::shape::Shape;
using dynamics::Body;
using dynamics::BodyType;

// Stands in for the engine's contact handling: it counts reports and stores nothing, so it adds no
// allocations of its own to the measurement.
class CountingContactManager : public collision::broadphase::IContactManager {
 public:
  void addNewPair(collision::broadphase::Pair&) override { ++pairs; }
  long pairs = 0;
};

// Bodies that run back and forth with exactly representable velocities, so
// the scene repeats itself every period.
struct Table {
  // Velocities reverse every 40 steps, so 80 steps bring a body back to where it was: at 0.5 a
  // step it travels 20 units out and 20 back.
  static constexpr int kPeriod = 80;

  explicit Table(BroadPhase& bp) : broadPhase(bp) {
    for (int i = 0; i < 40; ++i) {
      // Both arms are converted to the base pointer because the conditional needs one common type.
      auto s = i % 3 == 0 ? std::unique_ptr<Shape>(std::make_unique<collision::shape::ShapeRect>(3, 2))
                          : std::unique_ptr<Shape>(std::make_unique<collision::shape::ShapeCircle>(1.5));
      auto b = std::make_unique<Body>(i * 4.0, (i % 5) * 6.0, s.get());
      b->linearVelocityX = i % 2 == 0 ? 0.5 : -0.25;
      b->linearVelocityY = i % 4 == 0 ? 0.25 : 0;
      b->angularVelocity = 0.0625;
      // Damping would shrink the velocities, and the path would no longer close after a period.
      b->linearDamping = 0;
      add(std::move(s), std::move(b));
    }
    auto wall = std::make_unique<collision::shape::ShapeLine>(-10, 40, 200, 40);
    // No shape is passed to this body, so add() attaches it.
    add(std::move(wall), std::make_unique<Body>(0, 0, nullptr, BodyType::Static));
    auto sector = std::make_unique<collision::shape::ShapeSector>(8, 1.2);
    add(std::move(sector), std::make_unique<Body>(60, 10, nullptr, BodyType::Static));
    auto ring = std::make_unique<collision::shape::ShapeDonut>(10, 2);
    add(std::move(ring), std::make_unique<Body>(100, 10, nullptr, BodyType::Static));
    // The shape receives the address of a Table member, so a Table must stay where it was built.
    auto fl = std::make_unique<collision::shape::ShapeFlipper>(6, 2, 40, &flipper);
    auto fb = std::make_unique<Body>(80, 30, nullptr, BodyType::Kinematic);
    fb->angularVelocity = 0.125;
    // Taken before fb is moved away; moving a unique_ptr leaves the body at the same address.
    flipper.flipper = fb.get();
    add(std::move(fl), std::move(fb));
    // Every body syncs its shapes before the boxes are registered, so the broad phase starts from
    // placed boxes.
    for (auto& b : bodies) b->syncShapes();
    for (auto& s : shapes) broadPhase.addAABB(s->aabb);
  }

  // Attaches the shape only if the body has none yet, then takes ownership of both. The vectors
  // hold pointers, so their growth does not move the objects and the links between them stay
  // valid.
  void add(std::unique_ptr<Shape> s, std::unique_ptr<Body> b) {
    if (b->_shapeList == nullptr) b->addShape(*s);
    shapes.push_back(std::move(s));
    bodies.push_back(std::move(b));
  }

  // One engine step without contact solving: find pairs, move the bodies, sync for continuous
  // collision, then find pairs again. The caller must pass consecutive n, since n alone decides
  // when the motion reverses.
  void step(int n) {
    broadPhase.detectNewPairs();
    for (auto& b : bodies) {
      // Counting from 1, steps 1 to 39 run outward, 40 to 79 back, 80 to 119 outward again.
      if (n % (kPeriod / 2) == 0) {
        b->linearVelocityX = -b->linearVelocityX;
        b->linearVelocityY = -b->linearVelocityY;
        b->angularVelocity = -b->angularVelocity;
      }
      b->updateRotationMatrix();
      // Only dynamic bodies may move by a fraction of the step; static and kinematic ones take it
      // whole.
      b->integrate(b->type == BodyType::Dynamic ? b->maxStepRatio : 1);
      b->syncShapes();
      // Reset after use, so that a shortened step does not carry over into the next one.
      b->maxStepRatio = 1;
    }
    // A loop of its own, so it starts only when all bodies have moved.
    for (auto& b : bodies) b->syncShapesCCD();
    broadPhase.detectNewPairs();
  }

  BroadPhase& broadPhase;
  // Declared before the shapes and so destroyed after them, as the flipper shape was given its
  // address.
  vavuzav::Flipper flipper;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Body>> bodies;  // destroyed before the shapes
};

// Warms up for steps 1 to 160, two full periods, then counts allocations over steps 161 to 320,
// which repeat the same motion. The window opens only after the warm-up because building the table
// and growing the pools do allocate.
template <class BP>
void expectQuietSteadyState() {
  CountingContactManager cm;
  BP bp(cm);
  Table table(bp);
  // Shared by both loops, so the motion continues in phase; restarting at 1 would shift the
  // reversals.
  int n = 1;
  for (; n <= 2 * Table::kPeriod; ++n) table.step(n);
  const long warmPairs = cm.pairs;
  const vztest::AllocationWindow window;
  for (; n <= 4 * Table::kPeriod; ++n) table.step(n);
  EXPECT_EQ(window.allocations(), 0u);
  EXPECT_GT(cm.pairs, warmPairs);  // the scene keeps finding pairs
}

TEST(SteadyState, BruteForceStepsAllocateNothing) {
  expectQuietSteadyState<collision::broadphase::BroadPhaseBruteForce>();
}
TEST(SteadyState, SelectiveSweepStepsAllocateNothing) {
  expectQuietSteadyState<collision::broadphase::selectivesweep::BroadPhaseSelectiveSweep>();
}
TEST(SteadyState, DynamicTreeStepsAllocateNothing) {
  expectQuietSteadyState<collision::broadphase::dynamictree::BroadPhaseDynamicTree>();
}

// Decides touching from the boxes alone, without allocating.
class BoxTouch : public collision::lib::ITouchTest {
 public:
  bool touching(Shape& a, Shape& b) override { return a.aabb.overlapsStrictly(b.aabb); }
};

TEST(SteadyState, CollisionLibraryUpdatesAllocateNothing) {
  collision::lib::CollisionLib lib(std::make_unique<BoxTouch>());
  std::vector<std::unique_ptr<collision::lib::ShapeContainer>> containers;
  for (int i = 0; i < 60; ++i) {
    auto s = std::make_shared<collision::shape::ShapeCircle>(2);
    // Held by pointer, so the references given to the library survive the growth of this vector.
    containers.push_back(std::make_unique<collision::lib::ShapeContainer>(s));
    lib.addShapeContainer(*containers.back(), i % 3);
  }
  lib.collisionSetting.addGroupPair(0, 1);
  lib.collisionSetting.addGroupPair(2, 2);
  lib.collisionSetting.addGroupPair(1, 2);
  auto frame = [&](int n) {
    // A triangle wave: t climbs from 0 to 20, falls back, and repeats every 40 frames; n = 19, 20,
    // 21 give 19, 20, 19.
    const int t = n % 40 < 20 ? n % 40 : 40 - n % 40;
    for (std::size_t i = 0; i < containers.size(); ++i) {
      // Even containers move right by up to 10 and odd ones left by up to 5, so neighbours cross:
      // containers 0 and 1 go from x = 0 and 3 to 10 and -2.
      const double x = static_cast<double>(i) * 3 + (i % 2 == 0 ? t * 0.5 : -t * 0.25);
      containers[i]->move(x, static_cast<double>(i % 4) * 2, t * 0.125);
      // Disables a changing seventh of the containers; at t = 9 these are 2, 9, 16 and so on. As
      // it depends on t, the pattern repeats with the motion.
      containers[i]->set_disabled(i % 7 == static_cast<std::size_t>(t % 7));
    }
    lib.update();
  };
  int n = 0;
  // Two periods of warm-up; the measured frames 80 to 199 cover three more.
  for (; n < 80; ++n) frame(n);
  const vztest::AllocationWindow window;
  std::int32_t hits = 0;
  for (; n < 200; ++n) {
    frame(n);
    hits += lib.numPairs;
    (void)lib.hitTest(*containers[0], *containers[1]);
  }
  EXPECT_EQ(window.allocations(), 0u);
  // Without pairs found, zero allocations would prove nothing.
  EXPECT_GT(hits, 0);
}

// Guards the other tests: a counter that missed allocations would let them all pass.
TEST(SteadyState, TheCounterSeesAllocations) {
  const vztest::AllocationWindow window;
  auto p = std::make_unique<int>(3);
  EXPECT_EQ(window.allocations(), 1u);
}

}  // namespace
}  // namespace physics
