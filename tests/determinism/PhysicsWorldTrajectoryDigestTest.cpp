// A golden trajectory: two balls launched into a closed field of lines,
// rectangles (two fixed, one spinning), a sector, a ring, an arc and a
// swinging flipper, stepped 10,000 times. Every body's state after every
// step goes into the digest; the g++ and clang builds, at every
// optimisation level, must write identical files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/collision/shape/ShapeWifi.hpp"
#include "physics/dynamics/World.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "support/Digest.hpp"

namespace {

using physics::collision::shape::Shape;
using physics::dynamics::Body;
using physics::dynamics::BodyType;
using physics::dynamics::World;

constexpr double kLaunch[8][2] = {{12, -9}, {-14, -5}, {3, -16}, {-6, -13}, {15, 2}, {-11, 8}, {7, -12}, {-2, -15}};

class Table {
 public:
  template <class S, class... Args>
  S& shape(Args&&... args) {
    shapes_.push_back(std::make_unique<S>(std::forward<Args>(args)...));
    return static_cast<S&>(*shapes_.back());
  }
  Body& body(double x, double y, Shape& s, BodyType type, double angle = 0) {
    bodies_.push_back(std::make_unique<Body>(x, y, &s, type));
    bodies_.back()->angle = angle;
    return *bodies_.back();
  }

 private:
  // Shapes outlive their bodies; the world (declared after the table) goes
  // first.
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Body>> bodies_;
};

TEST(Determinism, PhysicsWorldTrajectory) {
  Table t;
  World w(physics::collision::broadphase::BroadPhaseType::SelectiveSweep, 0, 0.05);
  physics::vavuzav::Flipper flipper;

  // The field's walls: a box 400 wide and 600 high, its walls springy.
  Body& walls = t.body(0, 0, t.shape<physics::collision::shape::ShapeLine>(0, 0, 400, 0), BodyType::Static);
  walls.addShape(t.shape<physics::collision::shape::ShapeLine>(400, 0, 400, 600));
  walls.addShape(t.shape<physics::collision::shape::ShapeLine>(400, 600, 0, 600));
  walls.addShape(t.shape<physics::collision::shape::ShapeLine>(0, 600, 0, 0));
  // A one-sided ledge.
  walls.addShape(t.shape<physics::collision::shape::ShapeLine>(250, 250, 380, 230, 1));
  for (Shape* s = walls._shapeList; s != nullptr; s = s->nextInBody) s->restitution = 0.9;

  Body& block = t.body(100, 200, t.shape<physics::collision::shape::ShapeRect>(60, 20), BodyType::Static, 0.3);
  Body& crate = t.body(300, 380, t.shape<physics::collision::shape::ShapeRect>(40, 40), BodyType::Static, -0.5);
  Body& spinner = t.body(200, 300, t.shape<physics::collision::shape::ShapeRect>(80, 10), BodyType::Kinematic);
  spinner.angularVelocity = 0.05;
  Body& wedge =
      t.body(200, 470, t.shape<physics::collision::shape::ShapeSector>(50, 1.2), BodyType::Static, -1.5707963);
  Body& ring = t.body(280, 130, t.shape<physics::collision::shape::ShapeDonut>(30, 8), BodyType::Static);
  Body& arc = t.body(110, 420, t.shape<physics::collision::shape::ShapeWifi>(40, 6, 0.8), BodyType::Static, 0.4);
  auto& blade = t.shape<physics::collision::shape::ShapeFlipper>(8, 3, 70, &flipper, 0);
  Body& bat = t.body(120, 560, blade, BodyType::Kinematic, 0.5);
  bat.useCCD = true;
  bat.usePreviousAngularVelocity = true;
  flipper.flipper = &bat;
  flipper.left = true;

  auto& ballShape = t.shape<physics::collision::shape::ShapeCircle>(8);
  Body& ball = t.body(60, 80, ballShape, BodyType::Dynamic);
  ball.useCCD = true;
  ball.limitMaxLinearVelocity = true;
  ball.maxLinearVelocity = 30;
  ballShape.restitution = 0.8;
  Body& pebble = t.body(340, 60, t.shape<physics::collision::shape::ShapeCircle>(5), BodyType::Dynamic);
  pebble.limitMaxLinearVelocity = true;
  pebble.maxLinearVelocity = 30;

  for (Body* b : {&walls, &block, &crate, &spinner, &wedge, &ring, &arc, &bat, &ball, &pebble}) w._addBody(*b);

  support::Digest d("physics_world_trajectory");
  double previousTurn = 0;
  for (int step = 0; step < 10000; ++step) {
    // Relaunch now and then, each time in another direction, so that the
    // balls keep visiting the whole field.
    if (step % 250 == 0) {
      const int k = step / 250;
      ball.linearVelocityX = kLaunch[k % 8][0];
      ball.linearVelocityY = kLaunch[k % 8][1];
      pebble.linearVelocityX = kLaunch[(k + 3) % 8][0] * 0.75;
      pebble.linearVelocityY = kLaunch[(k + 3) % 8][1] * 0.75;
    }
    // The bat swings between 0.5 and -0.5, rising 0.2 and falling 0.1 per
    // step; its motion state is that of the step just taken.
    flipper.rotationState = previousTurn < -0.00001 ? 1 : (previousTurn > 0.00001 ? -1 : 0);
    double turn = 0;
    if (step % 90 < 10) {
      turn = bat.angle - 0.2 < -0.5 ? -0.5 - bat.angle : -0.2;
    } else {
      turn = bat.angle + 0.1 > 0.5 ? 0.5 - bat.angle : 0.1;
    }
    bat.angularVelocity = turn;
    previousTurn = turn;

    w.step();

    for (const Body* b = w._bodyList; b != nullptr; b = b->next) {
      d.add(b->x);
      d.add(b->y);
      d.add(b->angle);
      d.add(b->linearVelocityX);
      d.add(b->linearVelocityY);
      d.add(b->angularVelocity);
    }
    d.add(w.contactManager.numContacts);
    d.add(static_cast<std::int32_t>(w.bodiesTouching(ball)));
    d.add(static_cast<std::int32_t>(w.bodiesColliding(pebble)));
    d.add(static_cast<std::int32_t>(ball.hitByFlipper));

    // Nothing passes through the walls.
    for (const Body* b : {&ball, &pebble}) {
      ASSERT_TRUE(std::isfinite(b->x) && std::isfinite(b->y)) << step;
      ASSERT_GT(b->x, 0) << step;
      ASSERT_LT(b->x, 400) << step;
      ASSERT_GT(b->y, 0) << step;
      ASSERT_LT(b->y, 600) << step;
    }
  }
  d.write();
}

}  // namespace
