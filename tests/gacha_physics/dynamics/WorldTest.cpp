// The world: construction, adding and removing, the phases of a step and
// their orders, settling on a floor, continuous collision, contact queries
// and the timers.
#include "gacha_physics/dynamics/World.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gacha_physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/collision/shape/ShapeRect.hpp"
#include "gacha_physics/support/Errors.hpp"
#include "gacha_physics/support/Field.hpp"
#include "lang/Clock.hpp"

namespace gacha_physics::dynamics {
namespace {

using collision::broadphase::BroadPhaseType;
using collision::shape::ShapeCircle;
using collision::shape::ShapeLine;
using collision::shape::ShapeRect;
using testing::errorOf;
using testing::Field;

TEST(GachaWorld, ConstructionDefaultsAndRefusedTypes) {
  World w;
  EXPECT_EQ(w.broadPhase->type, BroadPhaseType::SelectiveSweep);
  EXPECT_EQ(w.gravityX, 0);
  EXPECT_EQ(w.gravityY, 0.1);
  EXPECT_EQ(w.numIterations, 10);
  EXPECT_EQ(w.dummyStaticBody.type, BodyType::Static);
  EXPECT_EQ(w.dummyStaticBody.rotMatrix00, 1);
  EXPECT_EQ(w.dummyStaticBody._shapeList, nullptr);
  EXPECT_EQ(World(BroadPhaseType::BruteForce).broadPhase->type, BroadPhaseType::BruteForce);
  EXPECT_EQ(World(BroadPhaseType::DynamicTree).broadPhase->type, BroadPhaseType::DynamicTree);
  EXPECT_EQ(errorOf([&] { World bad(BroadPhaseType::Unknown); }), "無効な広域衝突検出タイプが指定されました。");
  // The prediction world: no gravity until a prediction sets it, the
  // world's iterations.
  World four(BroadPhaseType::BruteForce, 0, 0.5, 4);
  EXPECT_EQ(four.smallWorld.gravityY, 0);
  EXPECT_EQ(four.smallWorld.numIterations, 4);
}

TEST(GachaWorld, MisuseIsRefusedAndChangesNothing) {
  Field f;
  constraint::joint::Joint joint;
  World w;
  World other;
  Body& ball = f.ball(0, 0, 1);
  w.addBody(ball);
  EXPECT_EQ(errorOf([&] { w.addBody(ball); }), "剛体は二重に追加できません");
  // The refusal depends on the body being in some world, not on this world's own list, because a
  // body's links can serve only one world at a time.
  EXPECT_EQ(errorOf([&] { other.addBody(ball); }), "剛体は二重に追加できません");
  EXPECT_EQ(w.numBodies, 1);
  EXPECT_EQ(w.numShapes, 1);
  w.removeBody(ball);
  EXPECT_EQ(errorOf([&] { w.removeBody(ball); }), "追加されていない剛体は削除できません");
  EXPECT_EQ(w.numBodies, 0);
  EXPECT_EQ(w.numShapes, 0);
  EXPECT_EQ(w.get_bodyList(), nullptr);
  w.addJoint(joint);
  EXPECT_EQ(errorOf([&] { w.addJoint(joint); }), "ジョイントは二重に追加できません");
  w.removeJoint(joint);
  EXPECT_EQ(errorOf([&] { w.removeJoint(joint); }), "追加されていないジョイントは削除できません");
  EXPECT_EQ(w.numJoints, 0);
  // The ball has left the world by now, so its shape is not in it either and cannot be removed
  // again.
  EXPECT_EQ(errorOf([&] { w.removeShape(ball.lastShape[0]); }), "Internal Error");
  // A body whose box the sweep refuses leaves the world as it came.
  Body& far = f.ball(0, 0, 1);
  far.addShape(f.make<ShapeCircle>(1));
  // Only the second shape gets a NaN offset. The first can enter without trouble, so the refusal
  // comes halfway through the add and the part already done has to be undone.
  far.lastShape->xLocal = std::nan("");
  EXPECT_EQ(errorOf([&] { w.addBody(far); }), "Internal Error");
  EXPECT_EQ(far.world, nullptr);
  EXPECT_EQ(w.numBodies, 0);
  EXPECT_EQ(w.numShapes, 0);
  // The first shape must be taken out again as well, and the broad phase may not keep its box.
  EXPECT_FALSE(far._shapeList->added);
  EXPECT_EQ(w.broadPhase->numAABBs, 0);
}

// A ball dropped on a floor line comes to rest on it, whatever the broad
// phase.
TEST(GachaWorld, ABallDroppedOnAFloorSettles) {
  for (BroadPhaseType t : {BroadPhaseType::SelectiveSweep, BroadPhaseType::BruteForce}) {
    Field f;
    World w(t);
    Body& floor = f.body(0, 0, f.make<ShapeLine>(-50, 20, 50, 20), BodyType::Static);
    Body& ball = f.ball(0, 0, 2);
    w.addBody(floor);
    w.addBody(ball);
    bool touched = false;
    for (int i = 0; i < 600; ++i) {
      w.step();
      // The touch is remembered over all steps, since a bouncing ball may be off the floor at any
      // single one.
      touched = touched || w.bodiesTouching(ball, &floor);
      ASSERT_LT(ball.y, 20) << "step " << i;
    }
    EXPECT_TRUE(touched);
    EXPECT_TRUE(w.shapesTouching(*ball._shapeList, floor._shapeList));
    EXPECT_NEAR(ball.linearVelocityY, 0, 0.2);
    // With radius 2 the centre rests near 20 - 2 = 18. The range from 17 to 20 allows for a small
    // overlap or gap but not for falling through.
    EXPECT_GT(ball.y, 17);
    EXPECT_NEAR(ball.x, 0, 1e-9);
  }
}

TEST(GachaWorld, GravityReachesOnlyDynamicBodiesThatTakeIt) {
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0.5, 0.25);
  Body& free = f.ball(0, 0, 1);
  Body& floating = f.ball(100, 0, 1);
  Body& moved = f.body(200, 0, f.make<ShapeCircle>(1), BodyType::Kinematic);
  floating.disableGravity = true;
  floating.linearVelocityX = 1;
  moved.linearVelocityY = 2;
  for (Body* b : {&free, &floating, &moved}) w.addBody(*b);
  for (int i = 0; i < 4; ++i) w.step();
  // Four steps add 4 * 0.5 = 2 in x and 4 * 0.25 = 1 in y. The floating body keeps its speed of 1
  // and gets from 100 to 104.
  EXPECT_EQ(free.linearVelocityX, 2);
  EXPECT_EQ(free.linearVelocityY, 1);
  EXPECT_EQ(floating.linearVelocityX, 1);
  EXPECT_EQ(floating.linearVelocityY, 0);
  EXPECT_EQ(floating.x, 104);
  EXPECT_EQ(moved.linearVelocityY, 2);
  // The kinematic body ignores gravity but still moves by its own velocity, 4 * 2 = 8.
  EXPECT_EQ(moved.y, 8);
}

// A joint that records the calls it is given.
class RecordingJoint : public constraint::joint::Joint {
 public:
  // The log is held by reference, so it must outlive the joint. Several joints share one log to
  // record the order of calls between them.
  RecordingJoint(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
  void preSolve() override { log.push_back("pre " + name); }
  void solve() override { log.push_back("solve " + name); }
  void postSolve() override { log.push_back("post " + name); }
  std::string name;
  std::vector<std::string>& log;
};

TEST(GachaWorld, TheConstraintListHasTheLastContactFirstAndTheJointsLast) {
  Field f;
  std::vector<std::string> log;
  RecordingJoint first("first", log);
  RecordingJoint second("second", log);
  World w(BroadPhaseType::BruteForce, 0, 0);
  Body& a = f.ball(0, 0, 1);
  // Centres 1.5 apart with radii of 1 overlap by 0.5. The two pairs are far from each other, so
  // exactly two contacts arise.
  Body& b = f.ball(1.5, 0, 1);
  Body& c = f.ball(20, 0, 1);
  Body& d = f.ball(21.5, 0, 1);
  for (Body* x : {&a, &b, &c, &d}) w.addBody(*x);
  w.addJoint(first);
  w.addJoint(second);
  w.step();
  ASSERT_EQ(w.contactManager.numContacts, 2);
  const auto* early = w.contactManager.contacts;
  const auto* late = early->next;
  std::vector<const constraint::Constraint*> order;
  // The chain through nextConstraint is the order in which the solver visits the constraints. It
  // runs against the contact list, and the joint added last comes before the earlier one.
  for (const constraint::Constraint* k = w.constraintList; k != nullptr; k = k->nextConstraint) order.push_back(k);
  EXPECT_EQ(order, (std::vector<const constraint::Constraint*>{&late->contactPoint1, &early->contactPoint1,
                                                                &second, &first}));
  // Two joints give 2 preSolve calls, 2 * 10 solve calls for the default ten iterations, and 2
  // postSolve calls, 24 in all. Contact points write nothing to the log.
  EXPECT_EQ(log.size(), 2u + 2 * 10u + 2u);
  // Without iterations only preSolve and postSolve run.
  log.clear();
  w.numIterations = 0;
  w.step();
  EXPECT_EQ(log, (std::vector<std::string>{"pre second", "pre first", "post second", "post first"}));
}

TEST(GachaWorld, RemovingABodyEndsItsTouchesAtOnce) {
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  Body& a = f.ball(0, 0, 1);
  Body& b = f.ball(1.5, 0, 1);
  w.addBody(a);
  w.addBody(b);
  w.step();
  ASSERT_TRUE(w.bodiesTouching(a, &b));
  // The query is given the bodies in the opposite order from the line before; a touch has no
  // direction.
  EXPECT_TRUE(w.isBodyContactCreated(b, &a));
  w.removeBody(b);
  // Without a second body the query asks whether a touches anything at all.
  EXPECT_FALSE(w.bodiesTouching(a));
  // The ended touch is reported right after the removal, without a step in between, and stays
  // visible until the next one.
  EXPECT_TRUE(w.isBodyContactDestroyed(a, &b));
  EXPECT_TRUE(w.isShapeContactDestroyed(*b._shapeList));
  EXPECT_EQ(w.contactManager.numContacts, 0);
  EXPECT_EQ(a.contactCount, 0);
  EXPECT_EQ(b._shapeList->contactLink, nullptr);
  // Leaving the world cuts the contact links but not the tie between body and shape, so the body
  // can be added again later.
  EXPECT_EQ(b._shapeList->parent, &b);
  w.step();
  EXPECT_FALSE(w.isBodyContactDestroyed(a, &b));
  w.addBody(b);
  w.step();
  EXPECT_TRUE(w.bodiesTouching(a, &b));
}

TEST(GachaWorld, AShapeTakenOffABodyInAWorldLeavesTheWorldToo) {
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  Body& a = f.ball(0, 0, 1);
  Body& b = f.ball(1.5, 0, 1);
  ShapeCircle& extra = f.make<ShapeCircle>(1);
  w.addBody(a);
  w.addBody(b);
  // The body is already in the world, so the new shape has to enter it at once; otherwise it would
  // never collide.
  b.addShape(extra);
  EXPECT_TRUE(extra.added);
  EXPECT_EQ(w.numShapes, 3);
  w.step();
  ASSERT_TRUE(w.shapesTouching(extra, a._shapeList));
  b.removeShape(extra);
  EXPECT_FALSE(extra.added);
  // The box must forget its broad phase, or a later use of the shape could reach into a world it
  // has left.
  EXPECT_EQ(extra.aabb.parentBroadPhase, nullptr);
  EXPECT_EQ(w.numShapes, 2);
  EXPECT_TRUE(w.isShapeContactDestroyed(extra, a._shapeList));
  // The body still touches through its first shape.
  EXPECT_TRUE(w.bodiesTouching(a, &b));
  w.step();
  EXPECT_TRUE(w.bodiesTouching(a, &b));
}

TEST(GachaWorld, TwoContactsBetweenTwoBodiesMakeOneBodyTouch) {
  Field f;
  World w(BroadPhaseType::BruteForce, 0, 0);
  Body& a = f.ball(0, 0, 1);
  a.addShape(f.make<ShapeCircle>(1));
  // The offset may be set after addShape because the shapes are placed when the body enters the
  // world. The shapes then lie at 0 and 10 against 1.5 and 11.5, which makes two overlapping pairs
  // and no cross contact.
  a.lastShape->xLocal = 10;
  Body& b = f.ball(1.5, 0, 1);
  b.addShape(f.make<ShapeCircle>(1));
  b.lastShape->xLocal = 10;
  b.disableGravity = true;
  a.disableGravity = true;
  w.addBody(a);
  w.addBody(b);
  w.step();
  // The event manager merges both contacts into one body pair but keeps a pair for each pair of
  // shapes, while contactCount counts single contacts.
  EXPECT_EQ(w.contactManager.contactEventManager.bodyPairs.num, 1);
  EXPECT_EQ(w.contactManager.contactEventManager.newBodyPairs.num, 1);
  EXPECT_EQ(w.contactManager.contactEventManager.newShapePairs.num, 2);
  EXPECT_EQ(a.contactCount, 2);
}

// A fast ball with continuous collision is held just past its first touch
// with a wall, and moves after the test with the shortened ratio.
TEST(GachaWorld, AFastBallIsStoppedAtAThinWall) {
  for (bool ccd : {true, false}) {
    SCOPED_TRACE(ccd);
    Field f;
    World w(BroadPhaseType::SelectiveSweep, 0, 0);
    Body& wall = f.body(0, 0, f.make<ShapeLine>(10, -10, 10, 10), BodyType::Static);
    Body& ball = f.ball(0, 0, 5);
    ball.linearVelocityX = 40;
    ball.useCCD = ccd;
    w.addBody(wall);
    w.addBody(ball);
    w.step();
    // The first touch is 5 along 40: (5 + 2) / 40 of the step.
    if (ccd) {
      // The ratio is 7 / 40 = 0.175, so the ball moves 40 * 0.175 = 7. That is 2 beyond the first
      // touch at x = 5, enough overlap for a contact to be found in the next step.
      EXPECT_DOUBLE_EQ(ball.x, 7);
      // The shortened ratio holds for one step only; left in place it would slow the ball from
      // then on.
      EXPECT_EQ(ball.maxStepRatio, 1);
    } else {
      EXPECT_EQ(ball.x, 40);
    }
    // Stopping once is not enough: the ball must not work its way through in the steps that
    // follow.
    for (int i = 0; i < 20; ++i) w.step();
    if (ccd) {
      EXPECT_LT(ball.x, 10);
    }
  }
}

TEST(GachaWorld, ABallAt50UnitsAStepDoesNotTunnelThroughAThinRect) {
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  Body& wall = f.body(100, 0, f.make<ShapeRect>(2, 60), BodyType::Static);
  Body& ball = f.ball(0, 0, 5);
  // The ball overlaps the wall only along 10 + 2 = 12 units of its path, so steps of 50 can jump
  // over it without a sweep.
  ball.linearVelocityX = 50;
  ball.useCCD = true;
  w.addBody(wall);
  w.addBody(ball);
  for (int i = 0; i < 30; ++i) {
    w.step();
    EXPECT_LT(ball.x, 100) << "step " << i;
  }
}

TEST(GachaWorld, TheTimersDescribeTheLastStep) {
  lang::VirtualClock clock(0, 1000);
  World w(BroadPhaseType::SelectiveSweep, 0, 0.1, 10, &clock);
  // The timers start at a value they should not end with, so a phase that failed to write its
  // timer would show. The virtual clock stands still during the step, which makes each measured
  // time 0.
  w.broadPhaseTime = w.narrowPhaseTime = w.solvingConstraintsTime = w.integratingPositionTime = w.totalTime = 99;
  w.step();
  for (std::int32_t t : {w.broadPhaseTime, w.narrowPhaseTime, w.solvingConstraintsTime, w.integratingPositionTime,
                         w.totalTime}) {
    EXPECT_EQ(t, 0);
  }
}

}  // namespace
}  // namespace gacha_physics::dynamics
