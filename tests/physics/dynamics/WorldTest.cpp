// The world: construction, adding and removing bodies, shapes and joints,
// and the order of one step (gravity, the constraint list, the solver
// passes, integration before and after the continuous pass).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/dynamics/World.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/Field.hpp"

namespace physics::dynamics {
namespace {

using collision::broadphase::BroadPhaseType;
using collision::shape::Shape;
using constraint::Constraint;
using constraint::joint::Joint;
using physics::testing::errorOf;
using physics::testing::Field;

// Records the solver calls it receives.
class SpyJoint : public Joint {
 public:
  // The log is held by reference, so several joints can write to one vector and their calls
  // interleave in the order the world makes them. The vector must outlive the joint.
  SpyJoint(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void preSolve() override { log_.push_back(name_ + " pre"); }
  // Velocity solves are counted instead of logged, so the expected logs below show nothing about
  // where the velocity passes fall.
  void solveVelocity() override { ++velocityCalls; }
  void solvePseudoVelocity() override { log_.push_back(name_ + " pseudo"); }
  void postSolve() override { log_.push_back(name_ + " post"); }
  int velocityCalls = 0;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// Follows the list from its head, which is the order of solving. It can be read after a step
// because the list stays linked until something clears it.
std::vector<const Constraint*> constraintOrder(const World& w) {
  std::vector<const Constraint*> order;
  for (const Constraint* c = w.constraintList; c != nullptr; c = c->nextConstraint) order.push_back(c);
  return order;
}

TEST(World, ConstructionAndBroadPhaseTypes) {
  World plain;
  EXPECT_EQ(plain.broadPhase->type, BroadPhaseType::SelectiveSweep);
  EXPECT_EQ(plain.gravityX, 0);
  EXPECT_EQ(plain.gravityY, 0.1);
  EXPECT_EQ(plain.numIterations, 10);
  EXPECT_EQ(World(BroadPhaseType::BruteForce).broadPhase->type, BroadPhaseType::BruteForce);
  EXPECT_EQ(World(BroadPhaseType::DynamicTree).broadPhase->type, BroadPhaseType::DynamicTree);
  EXPECT_EQ(errorOf([] { World w(BroadPhaseType::Unknown); }), "無効な広域衝突検出タイプが指定されました。");

  const Body& dummy = plain.dummyStaticBody;
  EXPECT_EQ(dummy.type, BodyType::Static);
  EXPECT_EQ(dummy.invMass, 0);
  EXPECT_EQ(dummy.rotMatrix00, 1);
  EXPECT_EQ(dummy.rotMatrix10, 0);
  // Stepping an empty world must not fail, and the dummy body must stay out of the body list,
  // which is still null afterwards.
  plain.step();
  EXPECT_EQ(plain.get_bodyList(), nullptr);
  EXPECT_FALSE(plain.bodiesTouching(dummy));
}

TEST(World, GravityReachesOnlyDynamicBodiesThatTakeIt) {
  Field f;
  // The gravity is added to the velocity once per step, so two steps give (0.1, 0.2) to the bodies
  // that take it.
  World w(BroadPhaseType::SelectiveSweep, 0.05, 0.1);
  Body& free = f.body(0, 0, f.make<collision::shape::ShapeCircle>(1));
  // Built without the ball helper because it must have no shape. Field's body list owns it, so it
  // outlives the world like the others.
  Body& bare = *f.bodies.emplace_back(std::make_unique<Body>(100, 0));
  Body& floating = f.ball(200, 0, 1);
  floating.disableGravity = true;
  Body& spinner = f.ball(300, 0, 1, BodyType::Kinematic);
  spinner.angularVelocity = 0.25;
  Body& post = f.ball(400, 0, 1, BodyType::Static);
  post.linearVelocityX = 3;
  for (Body* b : {&free, &bare, &floating, &spinner, &post}) w._addBody(*b);
  w.step();
  w.step();
  EXPECT_EQ(free.linearVelocityY, 0.2);
  EXPECT_EQ(free.linearVelocityX, 0.1);
  // A body without shapes still falls.
  EXPECT_EQ(bare.linearVelocityY, 0.2);
  // The velocity is raised before the position moves: the first step adds 0.1 and the second 0.2.
  // The sum is spelled out because the comparison is exact and in doubles 0.1 + 0.2 is not 0.3.
  EXPECT_EQ(bare.y, 0.1 + 0.2);
  EXPECT_EQ(floating.linearVelocityY, 0);
  EXPECT_EQ(spinner.linearVelocityY, 0);
  EXPECT_EQ(spinner.angle, 0.5);
  // The 3 set on the static body is wiped by the step and never reaches its position.
  EXPECT_EQ(post.linearVelocityX, 0);
  EXPECT_EQ(post.x, 400);
}

TEST(World, AddingAndRemovingBodiesAndTheirMisuse) {
  Field f;
  World w;
  World other;
  Body& a = f.ball(0, 0, 1);
  Body& b = f.ball(10, 0, 1);
  Body& c = f.ball(20, 0, 1);
  w._addBody(a);
  w.addBody(b);
  w._addBody(c);
  EXPECT_EQ(errorOf([&] { w._addBody(a); }), "剛体は二重に追加できません");
  // Membership is recorded on the body itself, so a second world refuses it as well, and its
  // counts stay at zero.
  EXPECT_EQ(errorOf([&] { other._addBody(a); }), "剛体は二重に追加できません");
  EXPECT_EQ(w.numBodies, 3);
  EXPECT_EQ(other.numBodies, 0);
  EXPECT_EQ(other.numShapes, 0);

  // The middle body is the one removed, so the links on both sides of it have to be joined again.
  w.removeBody(b);
  EXPECT_EQ(errorOf([&] { w._removeBody(b); }), "追加されていない剛体は削除できません");
  EXPECT_EQ(b.world, nullptr);
  EXPECT_FALSE(b._shapeList->added);
  EXPECT_EQ(b._shapeList->aabb.parentBroadPhase, nullptr);

  // The lists in the order of addition, without the removed.
  std::vector<const IBody*> bodies;
  for (const IBody* i = w.get_bodyList(); i != nullptr; i = i->get_nextBody()) bodies.push_back(i);
  EXPECT_EQ(bodies, (std::vector<const IBody*>{&a, &c}));
  std::vector<const collision::shape::IShape*> shapes;
  // The world's chain of shapes runs across bodies, so it has to lose b's shape separately from
  // the chain of bodies.
  for (const collision::shape::IShape* s = w.get_shapeList(); s != nullptr; s = s->get_nextShapeInWorld()) {
    shapes.push_back(s);
  }
  EXPECT_EQ(shapes, (std::vector<const collision::shape::IShape*>{a._shapeList, c._shapeList}));
  EXPECT_EQ(w.numShapes, 2);

  // Back in, at the tail.
  w._addBody(b);
  EXPECT_EQ(w.lastBody, &b);
}

TEST(World, ABodyWithAShapeOfAnotherWorldIsRefusedBeforeAnyChange) {
  Field f;
  World w;
  World other;
  Body& a = f.ball(0, 0, 1);
  w._addBody(a);
  Body& b = f.ball(10, 0, 1);
  auto& second = f.make<collision::shape::ShapeCircle>(1);
  b.addShape(second);
  // Only the second shape is registered elsewhere. The first, at the head of b's list, is free, so
  // a world that registered shapes one by one until it met the bad one would leave the first
  // marked as added.
  other.addShape(second);
  EXPECT_EQ(errorOf([&] { w._addBody(b); }), "Internal Error");
  EXPECT_EQ(w.numBodies, 1);
  EXPECT_EQ(w.numShapes, 1);
  EXPECT_EQ(b.world, nullptr);
  EXPECT_FALSE(b._shapeList->added);
  other.removeShape(second);
  EXPECT_EQ(errorOf([&] { other.removeShape(second); }), "Internal Error");
}

TEST(World, ShapesGainedOrLostByABodyInTheWorldFollowIt) {
  Field f;
  World w;
  Body& a = f.ball(0, 0, 1);
  w._addBody(a);
  auto& more = f.make<collision::shape::ShapeRect>(2, 2);
  // The body is already in the world, so it must pass the shape on itself; the test makes no call
  // on w.
  a.addShape(more);
  EXPECT_TRUE(more.added);
  EXPECT_EQ(w.lastShape, &more);
  a.removeShape(more);
  EXPECT_FALSE(more.added);
  EXPECT_EQ(w.numShapes, 1);
}

TEST(World, JointsAreSolvedAfterTheContactPointsLastAddedFirst) {
  // Bodies and joints outlive the world that links them.
  Field f;
  std::vector<std::string> log;
  SpyJoint ja(log, "A");
  SpyJoint jb(log, "B");
  World w(BroadPhaseType::BruteForce, 0, 0);
  Body& floor = f.body(0, 0, f.make<collision::shape::ShapeLine>(-100, 5, 100, 5), BodyType::Static);
  // Each ball reaches down to y = 1 + 5 = 6, one unit past the floor line at 5, and the balls
  // stand 40 apart, so the floor is all they touch.
  Body& b1 = f.ball(-40, 1, 5);
  Body& b2 = f.ball(0, 1, 5);
  Body& b3 = f.ball(40, 1, 5);
  for (Body* b : {&floor, &b1, &b2, &b3}) w._addBody(*b);
  w._addJoint(ja);
  w.addJoint(jb);
  EXPECT_EQ(errorOf([&] { w._addJoint(ja); }), "ジョイントは二重に追加できません");
  w.step();
  // Contacts in the order the broad phase reported them: the later body's
  // shape first, against the floor.
  std::vector<const Constraint*> expected;
  // Walked backwards from the last contact, because the newest contact is solved first. The joints
  // follow, also newest first.
  for (auto* c = w.contactManager.lastContact; c != nullptr; c = c->prev) expected.push_back(&c->contactPoint1);
  ASSERT_EQ(expected.size(), 3u);
  expected.push_back(&jb);
  expected.push_back(&ja);
  EXPECT_EQ(constraintOrder(w), expected);
  // One preSolve each, then ten pseudo passes of B before A, then one postSolve each: 2 + 20 + 2 =
  // 24 entries.
  EXPECT_EQ(log, (std::vector<std::string>{"B pre",    "A pre",    "B pseudo", "A pseudo", "B pseudo", "A pseudo",
                                           "B pseudo", "A pseudo", "B pseudo", "A pseudo", "B pseudo", "A pseudo",
                                           "B pseudo", "A pseudo", "B pseudo", "A pseudo", "B pseudo", "A pseudo",
                                           "B pseudo", "A pseudo", "B pseudo", "A pseudo", "B post",   "A post"}));
  EXPECT_EQ(ja.velocityCalls, 10);

  std::vector<const constraint::joint::IJoint*> joints;
  for (const auto* j = w.get_jointList(); j != nullptr; j = j->get_nextJoint()) joints.push_back(j);
  // The joint list keeps the order of addition, the reverse of the order in which the joints were
  // solved.
  EXPECT_EQ(joints, (std::vector<const constraint::joint::IJoint*>{&ja, &jb}));
  w._removeJoint(ja);
  EXPECT_EQ(errorOf([&] { w.removeJoint(ja); }), "追加されていないジョイントは削除できません");
  EXPECT_EQ(w.numJoints, 1);
  // The whole constraint list is dropped although B is still in the world; otherwise it would go
  // on pointing at the removed joint until the next step.
  EXPECT_EQ(w.constraintList, nullptr);
}

TEST(World, PriorityConstraintsAreCorrectedInTheLastPasses) {
  std::vector<std::string> log;
  SpyJoint high(log, "H");
  SpyJoint low(log, "L");
  World w(BroadPhaseType::BruteForce, 0, 0, 2);
  // H is added last and so leads in preSolve and postSolve. The flag moves its pseudo solves
  // behind both of L's passes, so with two iterations the log reads L, L, H, H.
  high.higherPositionCorrectionPriority = true;
  w._addJoint(low);
  w._addJoint(high);
  w.step();
  EXPECT_EQ(log, (std::vector<std::string>{"H pre", "L pre", "L pseudo", "L pseudo", "H pseudo", "H pseudo", "H post",
                                           "L post"}));
}

TEST(World, WithoutIterationsOnlyPreSolveAndPostSolveRun) {
  std::vector<std::string> log;
  SpyJoint j(log, "J");
  // The last argument is the number of iterations, here zero.
  World w(BroadPhaseType::BruteForce, 0, 0, 0);
  w._addJoint(j);
  w.step();
  EXPECT_EQ(log, (std::vector<std::string>{"J pre", "J post"}));
  EXPECT_EQ(j.velocityCalls, 0);
}

// Exposes the phases to build a constraint list by hand.
class Phases : public WorldBase {
 public:
  Phases() : WorldBase(BroadPhaseType::BruteForce, 0, 0, 10) {}
  using WorldBase::pushContactPoints;
};

TEST(World, AContactWithTwoPointsIsSolvedSecondPointFirst) {
  Field f;
  Phases w;
  Shape& a = f.circleOf(f.ball(0, 0, 5));
  Shape& b = f.circleOf(f.ball(8, 0, 5));
  Shape& c = f.circleOf(f.ball(0, 8, 5));
  collision::broadphase::Pair p;
  p.shape1 = &a;
  p.shape2 = &b;
  w.contactManager.addNewPair(p);
  p.shape2 = &c;
  w.contactManager.addNewPair(p);
  auto* first = w.contactManager.contacts;
  auto* second = w.contactManager.lastContact;
  // No narrow phase runs here, so the counts are set by hand; they decide how many points of each
  // contact are pushed.
  first->numContactPoints = 2;
  second->numContactPoints = 1;
  w.pushContactPoints();
  std::vector<const Constraint*> order;
  for (const Constraint* k = w.constraintList; k != nullptr; k = k->nextConstraint) order.push_back(k);
  // Every point goes in at the head. Pushing first's point 1, first's point 2 and then second's
  // point 1 therefore reads back in reverse.
  EXPECT_EQ(order,
            (std::vector<const Constraint*>{&second->contactPoint1, &first->contactPoint2, &first->contactPoint1}));
  // Undone before w is destroyed, so that its teardown meets contacts without points, as they were
  // before the counts were forced.
  first->numContactPoints = 0;
  second->numContactPoints = 0;
}

TEST(World, ALoweredRatioLimitsTheNextIntegrationButNotTheVelocity) {
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  Body& b = f.ball(0, 0, 1);
  b.linearVelocityX = 8;
  w._addBody(b);
  // Set by hand in place of a continuous pass. The step moves the ball 8 * 0.25 = 2 and puts the
  // ratio back to 1, so the next one adds the full 8 and ends at 10.
  b.maxStepRatio = 0.25;
  w.step();
  EXPECT_EQ(b.x, 2);
  EXPECT_EQ(b.linearVelocityX, 8);
  EXPECT_EQ(b.maxStepRatio, 1);
  w.step();
  EXPECT_EQ(b.x, 10);
}

TEST(World, AFastBallWithContinuousCollisionStopsShortOfABlockInTheSameStep) {
  Field f;
  World w(BroadPhaseType::SelectiveSweep, 0, 0);
  // The block is 20 high and centred on 41, so its near face is at 31. A full step would carry the
  // ball's centre to 40, well inside it.
  Body& wall = f.body(0, 41, f.make<collision::shape::ShapeRect>(400, 20), BodyType::Static);
  Body& ball = f.ball(0, 0, 5);
  ball.useCCD = true;
  ball.linearVelocityY = 40;
  w._addBody(wall);
  w._addBody(ball);
  w.step();
  // 0.6875 of its motion: 1.5 units inside the face at y = 31.
  EXPECT_EQ(ball.y, 27.5);
  EXPECT_EQ(ball.linearVelocityY, 40);
  // The overlap arises from the integration, after the discrete test of this step, so no touching
  // is reported yet.
  EXPECT_FALSE(w.shapesTouching(*ball._shapeList));

  // The next step's discrete test sees the overlap: the ball bounces with
  // the restitution 0.3 and the pseudo pass removes a fifth of the overlap
  // beyond 0.5.
  w.step();
  EXPECT_EQ(ball.linearVelocityY, -12);
  // The ball's edge was at 27.5 + 5 = 32.5, an overlap of 1.5; less the tolerated 0.5, a fifth of
  // the remaining 1 is 0.2. The bounce accounts for the 12, which is 40 * 0.3.
  EXPECT_NEAR(ball.y, 27.5 - 12 - 0.2, 1e-12);
  EXPECT_TRUE(w.shapesTouching(*ball._shapeList, wall._shapeList));
  EXPECT_TRUE(w.isBodyContactCreated(wall, &ball));
  EXPECT_TRUE(w.bodiesColliding(ball));
}

TEST(World, ADynamicBodyOfMasslessLinesAgainstAStaticCircleStaysFinite) {
  Field f;
  World w;
  // Lines carry no mass, so this dynamic body has an inverse mass of zero, just like the static
  // post. The solver's effective mass would be one divided by zero.
  Body& lines = f.body(0, 0, f.make<collision::shape::ShapeLine>(-50, 4, 50, 4));
  Body& post = f.ball(0, 0, 5, BodyType::Static);
  lines.linearVelocityY = -0.5;
  w._addBody(lines);
  w._addBody(post);
  w.step();
  EXPECT_TRUE(w.shapesTouching(*post._shapeList));
  // Nothing can push either: the line moves on through the circle.
  for (int i = 0; i < 4; ++i) w.step();
  // An infinite mass times a zero would give NaN, which then spreads into every later position and
  // velocity, so the check comes after several steps.
  EXPECT_TRUE(std::isfinite(lines.x) && std::isfinite(lines.y) && std::isfinite(lines.angle));
  EXPECT_TRUE(std::isfinite(lines.linearVelocityY));
}

}  // namespace
}  // namespace physics::dynamics
