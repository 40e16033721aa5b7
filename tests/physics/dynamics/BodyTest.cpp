// Rigid bodies: mass from shapes, integration (caps, damping, the
// six-decimal cut), placing and sweeping shapes, shape list, cloning.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/dynamics/ShapeHost.hpp"
#include "physics/support/Errors.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::dynamics {
namespace {

using collision::shape::Shape;
using collision::shape::ShapeCircle;
using collision::shape::ShapeLine;
using collision::shape::ShapeRect;
using physics::testing::errorOf;
constexpr double pi = std::numbers::pi;

TEST(BodyMass, SumsShapesWithTheirOffsets) {
  ShapeCircle a(2);
  ShapeRect b(4, 2);
  b.xLocal = 3;
  b.yLocal = -1;
  Body body(0, 0, &a);
  body.addShape(b);
  EXPECT_EQ(body.mass, 4 * pi + 8);
  // Each shape adds its own inertia plus mass times squared offset: the rectangle has 8 * (16 + 4)
  // / 12 = 160 / 12 about its centre and (9 + 1) * 8 = 80 for its offset (3, -1). The terms are
  // grouped as they are because EXPECT_EQ allows no rounding difference.
  EXPECT_EQ(body.inertia, (0 + 8 * pi) + (160.0 / 12 + (9 + 1) * 8.0));
  EXPECT_EQ(body.invMass, 1 / body.mass);
  EXPECT_EQ(body.invInertia, 1 / body.inertia);
  body.massFactor = 2;
  body.inertiaFactor = 0.5;
  // The factors are plain fields; they reach the mass, the inertia and their inverses only when
  // updateMass runs.
  body.updateMass();
  EXPECT_EQ(body.mass, (4 * pi + 8) * 2);
  auto copy = body.clone();
  EXPECT_EQ(copy->mass, body.mass);
  EXPECT_EQ(copy->inertia, body.inertia);
  // The clone takes over the scaled mass but not the factor, so calling updateMass on it would
  // bring the mass back to 4 pi + 8.
  EXPECT_EQ(copy->massFactor, 1);
  // Other kinds of body are immovable for the solver.
  for (BodyType t : {BodyType::Static, BodyType::Kinematic}) {
    ShapeCircle c(2);
    Body other(0, 0, &c, t);
    EXPECT_EQ(other.mass, 0);
    EXPECT_EQ(other.invMass, 0);
    EXPECT_EQ(other.invInertia, 0);
  }
}

// A dynamic body without mass must not end up with 1 / 0, since infinite inverses would spread
// through any later arithmetic. This holds for a body without shapes and for one whose only shape
// is a massless line.
TEST(BodyMass, MasslessDynamicBodiesHaveZeroInverses) {
  Body empty;
  empty.updateMass();
  ShapeLine wall(0, 0, 10, 0);
  Body lines(0, 0, &wall);
  for (const Body* b : {&empty, &lines}) {
    EXPECT_EQ(b->type, BodyType::Dynamic);
    EXPECT_EQ(b->mass, 0);
    EXPECT_EQ(b->inertia, 0);
    EXPECT_EQ(b->invMass, 0);
    EXPECT_EQ(b->invInertia, 0);
  }
}

// Integration clears the velocities of a static body and doesn't apply them, so a velocity set by
// mistake is gone after one step.
TEST(BodyIntegrate, StaticBodyStopsAndStays) {
  Body b(3, 4, nullptr, BodyType::Static);
  b.linearVelocityX = 5;
  b.angularVelocity = 1;
  b.pseudoLinearVelocityX = 2;
  b.pseudoAngularVelocity = 1;
  b.integrate(1);
  EXPECT_EQ(b.x, 3);
  EXPECT_EQ(b.y, 4);
  EXPECT_EQ(b.angle, 0);
  EXPECT_EQ(b.linearVelocityX, 0);
  EXPECT_EQ(b.angularVelocity, 0);
  EXPECT_EQ(b.pseudoLinearVelocityX, 0);
  EXPECT_EQ(b.pseudoAngularVelocity, 0);
}

TEST(BodyIntegrate, CapsDampingAndTheCut) {
  struct Case {
    const char* what;
    double vx, vy, av;
    bool capLinear, capAngular;
    double linearDamping, angularDamping, ratio;
    double wantVx, wantVy, wantAv;
  };
  // The speed cap keeps the direction: (300, 400) has length 500 and is scaled to length 100,
  // giving (60, 80). The cut rounds linear velocity down to six decimals, so damping 10 and -10
  // gives 6.075949 and -6.07595, and -2e-10 becomes -0.000001. A value such as 0.3 must not lose a
  // unit, and the angular velocity isn't cut at all.
  const Case cases[] = {
      {"speed cap", 300, 400, 0, true, false, 0, 0, 1, 60, 80, 0},
      {"under the cap", 30, 40, 0, true, false, 0, 0, 1, 30, 40, 0},
      {"linear damping", 10, -10, 0, false, false, 0.5, 0, 1, 6.075949, -6.07595, 0},
      {"cut toward -inf", 0.1234567, -0.1234567, 0.12345678, false, false, 0, 0, 1, 0.123456, -0.123457,
       0.12345678},
      {"near zero", 5e-11, -2e-10, 0, false, false, 0, 0, 1, 0, -0.000001, 0},
      {"exact stays", 0.3, -0.3, 0, false, false, 0, 0, 1, 0.3, -0.3, 0},
      {"angular cap", 0, 0, 2, false, true, 0, 0, 1, 0, 0, Body::DEFAULT_MAX_ANGULAR_VELOCITY},
      {"angular cap below", 0, 0, -2, false, true, 0, 0, 1, 0, 0, -Body::DEFAULT_MAX_ANGULAR_VELOCITY},
      {"angular damping", 0, 0, 1, false, false, 0, 0.5, 1, 0, 0, 0.6075949367088607},
  };
  for (const Case& c : cases) {
    Body b;
    b.linearVelocityX = c.vx;
    b.linearVelocityY = c.vy;
    b.angularVelocity = c.av;
    b.limitMaxLinearVelocity = c.capLinear;
    b.limitMaxAngularVelocity = c.capAngular;
    b.linearDamping = c.linearDamping;
    b.angularDamping = c.angularDamping;
    b.integrate(c.ratio);
    EXPECT_EQ(b.linearVelocityX, c.wantVx) << c.what;
    EXPECT_EQ(b.linearVelocityY, c.wantVy) << c.what;
    EXPECT_EQ(b.angularVelocity, c.wantAv) << c.what;
    // With ratio 1 and a start at 0 the displacement equals the final velocity, so caps, damping
    // and cut all come before the move.
    EXPECT_EQ(b.x, c.wantVx) << c.what;
    EXPECT_EQ(b.angle, c.wantAv) << c.what;
  }
  // The damping factor is 1 / (1 + k + k^2 / 2 + k^3 / 6), a series approximation of exp(-k). For
  // k = 0.5 that is 1 / 1.6458333, about 0.607595, where exp(-0.5) is about 0.606531.
  EXPECT_EQ(1 / (1 + 0.5 * (1 + 0.5 * (0.5 + 0.5 * 0.16666666666666666))), 0.6075949367088607);
}

TEST(BodyIntegrate, RatioScalesDisplacementAndDampingOnly) {
  Body b(1, 2);
  b.linearVelocityX = 4;
  b.linearVelocityY = -2;
  b.angularVelocity = 0.5;
  b.pseudoLinearVelocityX = 0.25;
  b.pseudoLinearVelocityY = 1;
  b.pseudoAngularVelocity = 0.125;
  b.maxStepRatio = 0.5;
  b.integrate(0.5);
  // The pseudo velocity is added whole, without the ratio: 1 + 2 + 0.25 = 3.25. It lasts one step
  // and is then zeroed, while the real velocity stays at 4.
  EXPECT_EQ(b.x, 1 + (4 * 0.5 + 0.25));
  EXPECT_EQ(b.y, 2 + (-2 * 0.5 + 1));
  EXPECT_EQ(b.angle, 0 + (0.5 * 0.5 + 0.125));
  EXPECT_EQ(b.linearVelocityX, 4);
  EXPECT_EQ(b.pseudoLinearVelocityY, 0);
  EXPECT_EQ(b.maxStepRatio, 0.5);  // the world resets it, not the body
  // Damping uses k = rate * ratio.
  Body d;
  d.linearVelocityX = 10;
  d.linearDamping = 1;
  d.integrate(0.5);
  EXPECT_EQ(d.linearVelocityX, 6.075949);
  // A kinematic body turns by its angular velocity every step.
  Body k(0, 0, nullptr, BodyType::Kinematic);
  k.angularVelocity = 0.25;
  k.integrate(1);
  k.integrate(1);
  EXPECT_EQ(k.angle, 0.5);
}

TEST(BodyShapes, PlacesShapesAtItsPose) {
  ShapeCircle c(1);
  c.xLocal = 2;
  Body b(10, 0, &c);
  // Added with the matrix as it stands (all zero): no offset yet.
  EXPECT_EQ(c.x, 10);
  b.angle = pi / 2;
  b.syncShapes();
  // The rotation entries are exact here, although the cosine of the double nearest pi / 2 is about
  // 6e-17 and not 0.
  EXPECT_EQ(b.r00, 0);
  EXPECT_EQ(b.r10, 1);
  EXPECT_EQ(b.r01, -1);
  EXPECT_EQ(c.x, 10);
  // The local offset (2, 0) turned by a quarter is (0, 2), so the centre lands at (10, 2) and the
  // box reaches from x = 9 up to y = 3.
  EXPECT_EQ(c.y, 2);
  EXPECT_EQ(c.angle, pi / 2);
  EXPECT_FALSE(c.useCCD);
  EXPECT_EQ(c.aabb.x1, 9);
  EXPECT_EQ(c.aabb.y2, 3);
  b.updateRotationMatrix();
  EXPECT_EQ(b.rotMatrix00, 0);
  EXPECT_EQ(b.rotMatrix01, -1);
  EXPECT_EQ(b.rotMatrix10, 1);
  EXPECT_EQ(b.rotMatrix11, 0);
}

TEST(BodyShapes, SweepsRunFromThePresentPoseOneVelocityStepAhead) {
  for (BodyType t : {BodyType::Dynamic, BodyType::Static, BodyType::Kinematic}) {
    ShapeCircle c(1);
    Body b(1, 2, &c, t);
    b.linearVelocityX = 3;
    b.linearVelocityY = 4;
    b.angularVelocity = 0.5;
    b.syncShapesCCD();
    const bool dynamic = t == BodyType::Dynamic;
    // Only a dynamic body's sweep starts at the present position. For the other two types the
    // start already equals the end (4, 6), so the sweep has no linear travel, while its angle
    // still runs from 0 to 0.5.
    EXPECT_EQ(c.sweep.x1, dynamic ? 1 : 4);
    EXPECT_EQ(c.sweep.y1, dynamic ? 2 : 6);
    EXPECT_EQ(c.sweep.x2, 4);
    EXPECT_EQ(c.sweep.y2, 6);
    EXPECT_EQ(c.sweep.a1, 0);
    EXPECT_EQ(c.sweep.a2, 0.5);
    EXPECT_TRUE(c.useCCD);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(b.na, 0.5);
    EXPECT_EQ(b.previousAngularVelocity, 0.5);
    // The box covers the whole step for all three types, from 1 - 1 to 4 + 1, even where the
    // sweep's start has been moved to the end.
    EXPECT_EQ(c.aabb.x1, 0);
    EXPECT_EQ(c.aabb.x2, 5);
  }
}

// Stands in for the world and records the order of calls. A fresh box has x2 == 0, which tells an
// unsynced shape from a synced one only while the body is placed so that a synced x2 isn't 0; at x
// = 5 with radius 1 it would be 6.
class RecordingHost : public ShapeHost {
 public:
  void addShape(Shape& s) override { log.push_back(s.aabb.x2 == 0 ? "add before sync" : "add after sync"); }
  void removeShape(Shape&) override { log.push_back("remove"); }
  std::vector<std::string> log;
};

TEST(BodyShapes, ListWorldCallsAndMisuse) {
  ShapeCircle a(1);
  ShapeCircle b(1);
  ShapeCircle c(1);
  Body body(5, 5, &a);
  RecordingHost host;
  body.world = &host;
  body.addShape(b);
  body.addShape(c);
  // Two entries, not three: the first shape came in through the constructor, before the world was
  // set. The host hears of a shape before it is placed.
  EXPECT_EQ(host.log, (std::vector<std::string>{"add before sync", "add before sync"}));
  EXPECT_EQ(body._shapeList, &a);
  EXPECT_EQ(body.lastShape, &c);
  EXPECT_EQ(a.nextInBody, &b);
  EXPECT_EQ(c.prevInBody, &b);
  EXPECT_EQ(b.parent, &body);
  EXPECT_EQ(body.get_shapeList(), &a);

  Body other;
  ShapeCircle loose(1);
  const std::string msg = "追加されていないShapeを削除できません";
  // One shape belongs to another body, the other to none. Both removals must fail before anything
  // changes, so the parent link and the log are checked afterwards.
  EXPECT_EQ(errorOf([&] { other.removeShape(b); }), msg);
  EXPECT_EQ(errorOf([&] { body.removeShape(loose); }), msg);
  EXPECT_EQ(b.parent, &body);
  EXPECT_EQ(host.log.size(), 2u);

  body.removeShape(b);  // from the middle
  EXPECT_EQ(host.log.back(), "remove");
  EXPECT_EQ(a.nextInBody, &c);
  EXPECT_EQ(c.prevInBody, &a);
  EXPECT_EQ(b.parent, nullptr);
  EXPECT_EQ(b.nextInBody, nullptr);
  EXPECT_EQ(body.mass, 2 * pi);
  // Without a world the remaining removals must work on the list alone, with no host to notify.
  body.world = nullptr;
  body.removeShape(c);  // the tail
  EXPECT_EQ(body.lastShape, &a);
  body.removeShape(a);  // the only one
  EXPECT_EQ(body._shapeList, nullptr);
  EXPECT_EQ(body.lastShape, nullptr);
  EXPECT_EQ(body.mass, 0);
}

TEST(BodyClone, CopiesStateAndShapesInOrder) {
  vavuzav::Flipper f;
  ShapeCircle a(1);
  ShapeRect r(4, 2, 3);
  Body body(7, 8, &a);
  body.addShape(r);
  body.angle = 0.5;
  body.linearVelocityX = 1.5;
  body.angularVelocity = 0.25;
  body.linearDamping = 0.1;
  body.limitMaxLinearVelocity = true;
  body.maxLinearVelocity = 50;
  body.useCCD = true;
  body.lastHitFlipper = &f;
  body.flipperHitPositionX = 3;
  body.maxStepRatio = 0.75;
  // Fills the next rotation, the next angle and the previous angular velocity, so that the clone
  // has something other than defaults to carry over.
  body.syncShapesCCD();
  body.pseudoLinearVelocityX = 9;
  body.contactCount = 4;
  auto copy = body.clone();
  EXPECT_EQ(copy->x, 7);
  EXPECT_EQ(copy->angle, 0.5);
  EXPECT_EQ(copy->linearVelocityX, 1.5);
  EXPECT_EQ(copy->angularVelocity, 0.25);
  EXPECT_EQ(copy->previousAngularVelocity, 0.25);
  EXPECT_EQ(copy->linearDamping, 0.1);
  EXPECT_TRUE(copy->limitMaxLinearVelocity);
  EXPECT_EQ(copy->maxLinearVelocity, 50);
  EXPECT_TRUE(copy->useCCD);
  // The pointer is copied, not the flipper: both bodies refer to the same one, which neither owns.
  EXPECT_EQ(copy->lastHitFlipper, &f);
  EXPECT_EQ(copy->flipperHitPositionX, 3);
  EXPECT_EQ(copy->maxStepRatio, 0.75);
  EXPECT_EQ(copy->r00, body.r00);
  EXPECT_EQ(copy->nr10, body.nr10);
  EXPECT_EQ(copy->na, body.na);
  // Per-step values start afresh in the clone, although the source holds 9 and 4; the world link
  // isn't taken over either, so the clone has to be added to a world separately.
  EXPECT_EQ(copy->pseudoLinearVelocityX, 0);
  EXPECT_EQ(copy->contactCount, 0);
  EXPECT_EQ(copy->world, nullptr);
  EXPECT_EQ(copy->mass, body.mass);
  // Copies of the shapes, in body order, placed with the copy's matrix as
  // it stood (all zero) while they were added.
  const Shape* s1 = copy->_shapeList;
  // ASSERT ends the test here if the list is too short, before the lines below would follow a null
  // pointer.
  ASSERT_NE(s1, nullptr);
  ASSERT_NE(s1->nextInBody, nullptr);
  EXPECT_NE(s1, &a);
  EXPECT_EQ(s1->type, collision::shape::ShapeType::Circle);
  EXPECT_EQ(s1->nextInBody->type, collision::shape::ShapeType::Rect);
  EXPECT_EQ(s1->nextInBody->mass, r.mass);
  EXPECT_EQ(s1->parent, copy.get());
  EXPECT_EQ(s1->x, 7);
  EXPECT_EQ(copy->lastShape, s1->nextInBody);
}

}  // namespace
}  // namespace physics::dynamics
