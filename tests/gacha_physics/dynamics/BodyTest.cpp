// Bodies: mass about the origin, the integration's cap, clamp and damping,
// the placement of shapes, misuse, and clones.
#include "gacha_physics/dynamics/Body.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/dynamics/World.hpp"
#include "gacha_physics/support/Errors.hpp"

namespace gacha_physics::dynamics {
namespace {

using collision::shape::ShapeCircle;
using testing::errorOf;

// A circle whose mass properties are set by hand.
std::unique_ptr<ShapeCircle> massCircle(double mass, double inertia, double xLocal, double yLocal) {
  // The constructor derives mass and inertia from the radius, so the values set by hand must come
  // after it.
  auto c = std::make_unique<ShapeCircle>(1);
  c->mass = mass;
  c->inertia = inertia;
  c->xLocal = xLocal;
  c->yLocal = yLocal;
  return c;
}

TEST(GachaBody, MassAndInertiaAreSummedAboutTheOrigin) {
  auto a = massCircle(1, 0.5, 0, 0);
  auto b = massCircle(1, 0.5, 3, 4);
  Body body;
  body.addShape(*a);
  body.addShape(*b);
  EXPECT_EQ(body.mass, 2);
  // Each shape adds its own inertia plus its mass times the squared distance to the body's origin.
  // The second lies 5 away, so the sum is 0.5 + (0.5 + 1 * 25) = 26.
  EXPECT_EQ(body.inertia, 26);
  // The factors only take effect when updateMass runs, which sums the shapes again: 2 * 2 = 4 and
  // 26 * 0.5 = 13.
  body.massFactor = 2;
  body.inertiaFactor = 0.5;
  body.updateMass();
  EXPECT_EQ(body.mass, 4);
  EXPECT_EQ(body.inertia, 13);
  EXPECT_EQ(body.invMass, 0.25);
  EXPECT_EQ(body.invInertia, 1.0 / 13);
  // A kinematic body reports zero mass, and its inverses are 0 instead of 1 / 0, so impulses
  // scaled by them cannot move it.
  body.type = BodyType::Kinematic;
  body.updateMass();
  EXPECT_EQ(body.mass, 0);
  EXPECT_EQ(body.inertia, 0);
  EXPECT_EQ(body.invMass, 0);
  EXPECT_EQ(body.invInertia, 0);
}

TEST(GachaBody, ABareBodyIsDynamicWithoutMass) {
  Body body;
  EXPECT_EQ(body.type, BodyType::Dynamic);
  EXPECT_EQ(body.x, 0);
  EXPECT_EQ(body.mass, 0);
  EXPECT_EQ(body.invMass, 0);
  EXPECT_EQ(body.maxStepRatio, 1);
}

TEST(GachaBody, IntegrationCapsClampsAndDamps) {
  struct Case {
    const char* what;
    BodyType type;
    double vx, vy, w, ratio;
    bool cap, clamp;
    double linearDamping, angularDamping;
    double wantVx, wantVy, wantW;
  };
  // The cap scales the whole vector and keeps its direction: (60, 80) has length 100, so a cap of
  // 50 halves it. The clamp limits the spin in both directions to about a quarter turn. The damped
  // rows match a division by 1 + d + d*d/2 + d*d*d/6, where d is damping times ratio: for d = 1
  // that is 8 / 2.6667 = 3. A negative damping leaves the velocity alone.
  const Case cases[] = {
      {"cap", BodyType::Dynamic, 60, 80, 0, 1, true, false, 0, 0, 30, 40, 0},
      {"speed at the cap", BodyType::Dynamic, 30, 40, 0, 1, true, false, 0, 0, 30, 40, 0},
      {"clamp up", BodyType::Dynamic, 0, 0, 2, 1, false, true, 0, 0, 0, 0, 1.570796326794895},
      {"clamp down", BodyType::Dynamic, 0, 0, -2, 1, false, true, 0, 0, 0, 0, -1.570796326794895},
      {"damping", BodyType::Dynamic, 8, -8, 8, 1, false, false, 1, 1, 3, -3, 3},
      {"damping at half", BodyType::Dynamic, 1, 0, 0, 0.5, false, false, 1, 0, 0.6075949367088607, 0, 0},
      {"no damping", BodyType::Dynamic, 1, 2, 3, 1, false, false, -1, 0, 1, 2, 3},
      {"kinematic capped", BodyType::Kinematic, 60, 80, 2, 1, true, true, 0, 0, 30, 40, 1.570796326794895},
      {"damping at ratio 0", BodyType::Dynamic, 5, 0, 0, 0, false, false, 1, 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Body b(0, 0, nullptr, c.type);
    b.linearVelocityX = c.vx;
    b.linearVelocityY = c.vy;
    b.angularVelocity = c.w;
    b.limitMaxLinearVelocity = c.cap;
    b.maxLinearVelocity = 50;
    b.limitMaxAngularVelocity = c.clamp;
    b.linearDamping = c.linearDamping;
    b.angularDamping = c.angularDamping;
    // The pseudo velocity is a one-time position correction. It is added in full, not scaled by
    // the step ratio, and is zeroed afterwards so that it cannot move the body twice.
    b.pseudoLinearVelocityX = 0.5;
    b.integrate(c.ratio);
    EXPECT_EQ(b.linearVelocityX, c.wantVx);
    EXPECT_EQ(b.linearVelocityY, c.wantVy);
    EXPECT_EQ(b.angularVelocity, c.wantW);
    // The position moves with the velocity after cap and damping, so a capped body travels 30 in x
    // and not 60.
    EXPECT_EQ(b.x, c.wantVx * c.ratio + 0.5);
    EXPECT_EQ(b.y, c.wantVy * c.ratio);
    EXPECT_EQ(b.pseudoLinearVelocityX, 0);
  }
}

TEST(GachaBody, AStaticBodyKeepsItsPoseAndLosesItsVelocities) {
  Body b(1, 2, nullptr, BodyType::Static);
  b.linearVelocityX = 3;
  b.linearVelocityY = 4;
  b.angularVelocity = 5;
  b.pseudoLinearVelocityX = 6;
  b.pseudoLinearVelocityY = 7;
  b.pseudoAngularVelocity = 8;
  // Integrating a static body still wipes its velocities, including the pseudo ones, so none can
  // linger and act later.
  b.integrate(1);
  EXPECT_EQ(b.x, 1);
  EXPECT_EQ(b.y, 2);
  EXPECT_EQ(b.angle, 0);
  for (double v : {b.linearVelocityX, b.linearVelocityY, b.angularVelocity, b.pseudoLinearVelocityX,
                   b.pseudoLinearVelocityY, b.pseudoAngularVelocity}) {
    EXPECT_EQ(v, 0);
  }
}

TEST(GachaBody, AShapeGetsItsOffsetWhenTheBodyEntersAWorld) {
  ShapeCircle c(1);
  c.xLocal = 3;
  c.yLocal = 4;
  Body body(10, 20, &c);
  // Construction places the shape at the body's own position. The local offset is first applied
  // when the body enters the world: 10 + 3 = 13 and 20 + 4 = 24.
  EXPECT_EQ(c.x, 10);
  EXPECT_EQ(c.y, 20);
  World world;
  world.addBody(body);
  EXPECT_EQ(c.x, 13);
  EXPECT_EQ(c.y, 24);
  EXPECT_EQ(c.aabb.x1, 12);
  EXPECT_EQ(c.aabb.y2, 25);
  world.removeBody(body);
}

TEST(GachaBody, MisusedShapesAreRefusedAndChangeNothing) {
  ShapeCircle mine(1);
  ShapeCircle theirs(2);
  Body a(0, 0, &mine);
  Body b(0, 0, &theirs);
  // The shape belongs to the other body, so the refusal must leave both lists and the parent
  // pointer untouched.
  EXPECT_EQ(errorOf([&] { a.removeShape(theirs); }), "追加されていないShapeを削除できません");
  EXPECT_EQ(a._shapeList, &mine);
  EXPECT_EQ(b._shapeList, &theirs);
  EXPECT_EQ(theirs.parent, &b);
  // One shape on two bodies would break both shape lists.
  EXPECT_EQ(errorOf([&] { a.addShape(theirs); }), "Internal Error");
  EXPECT_EQ(errorOf([&] { a.addShape(mine); }), "Internal Error");
  EXPECT_EQ(a.lastShape, &mine);
  EXPECT_EQ(mine.nextInBody, nullptr);
  // A second add that got through would have counted the circle twice and given 2 pi.
  EXPECT_EQ(a.mass, std::numbers::pi);
}

TEST(GachaBody, ACloneHasItsShapesMassOrTheCopiedOne) {
  ShapeCircle c(1);
  Body body(0, 0, &c);
  body.massFactor = 2;
  body.updateMass();
  body.linearVelocityX = 3;
  const std::unique_ptr<Body> copy = body.clone();
  // The clone's mass comes from its cloned shapes, so it is pi and not the 2 pi that the mass
  // factor gave the source.
  EXPECT_EQ(copy->mass, std::numbers::pi);
  EXPECT_EQ(copy->linearVelocityX, 3);
  ASSERT_NE(copy->_shapeList, nullptr);
  EXPECT_NE(copy->_shapeList, &c);
  // The cloned shape must point to the new body; with the old parent it would act on the source.
  EXPECT_EQ(copy->_shapeList->parent, copy.get());
  Body bare;
  bare.mass = 7;
  bare.invMass = 1.0 / 7;
  // Without shapes there is nothing to sum, so the clone takes over the mass and inverse mass set
  // by hand.
  EXPECT_EQ(bare.clone()->mass, 7);
  EXPECT_EQ(bare.clone()->invMass, 1.0 / 7);
}

}  // namespace
}  // namespace gacha_physics::dynamics
