// The flipper shape: its core, its angle range over a turn, boxes and
// support points, interpolation, cloning and validation.
#include <gtest/gtest.h>

#include <numbers>

#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/ShapeChecks.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::collision::shape {
namespace shapeFlipperTest {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using develop::gjk::GJKVertex;
using physics::testing::errorOf;
using physics::testing::expectBox;
constexpr double pi = std::numbers::pi;

struct FlipperShapeTest : ::testing::Test {
  vavuzav::Flipper f;
  ShapeFlipper shape{6, 2, 40, &f, 0};
  Body body{0, 0, &shape, BodyType::Kinematic};
};

TEST_F(FlipperShapeTest, CoreDimensionsMassAndMaterial) {
  EXPECT_EQ(shape.type, ShapeType::Flipper);
  EXPECT_EQ(shape.radius, 4);
  EXPECT_EQ(shape.length, 30);
  EXPECT_EQ(shape.roundRadius, 2);
  EXPECT_EQ(shape.gjkRadius, 2);
  EXPECT_EQ(shape.mass, 16 * pi);
  EXPECT_EQ(shape.inertia, 128 * pi);
  EXPECT_EQ(shape.friction, 0.4);
  EXPECT_EQ(shape.restitution, 0.6);
  EXPECT_EQ(shape.flipper, &f);
  // Adding the shape cleared the flag; a fresh one starts with it set.
  EXPECT_TRUE(ShapeFlipper(6, 2, 40).useCCD);
  // At rest at angle 0 about the origin.
  expectBox(shape, -6, 32, -6, 6);
  // The flank points have the root radius and lie on either side.
  EXPECT_NEAR(shape.lowerNormalX * shape.lowerNormalX + shape.lowerNormalY * shape.lowerNormalY, 16, 1e-4);
  EXPECT_LT(shape.lowerNormalY, 0);
  EXPECT_GT(shape.upperNormalY, 0);
}

TEST_F(FlipperShapeTest, SweptOverAQuarterTurn) {
  body.angularVelocity = pi / 2;
  body.syncShapesCCD();
  EXPECT_EQ(shape.lowerAngle, 0);
  EXPECT_EQ(shape.upperAngle, pi / 2);
  EXPECT_EQ(shape.upperDirectionX, 0);
  EXPECT_EQ(shape.upperDirectionY, 1);
  expectBox(shape, -6, 32, -6, 32);
  GJKVertex v;
  const GJKVertex& tip = shape.getSupportingVertex(1, 1, v);
  EXPECT_EQ(tip.x, 1 * (30 / 1.414213));
  EXPECT_EQ(tip.y, 1 * (30 / 1.414213));
  // Both forms are the same function; the zero direction meets the first
  // test and answers the lower tip.
  EXPECT_EQ(shape.getSupportingVertexForCCD(1, 1, v).x, tip.x);
  const GJKVertex& zero = shape.getSupportingVertex(0, 0, v);
  EXPECT_EQ(zero.x, 30);
  EXPECT_EQ(zero.y, 0);

  // Narrowed to the start angle alone: the flipper at 0 (the box stays).
  shape.interpolateShapeAngle(0, 0);
  EXPECT_EQ(shape.upperDirectionX, 1);
  EXPECT_EQ(shape.getSupportingVertex(0, 1, v).y, 4);
  expectBox(shape, -6, 32, -6, 32);
}

TEST_F(FlipperShapeTest, DownwardTurnGivesTheSameRange) {
  ShapeFlipper up(6, 2, 40);
  ShapeFlipper down(6, 2, 40);
  up.setSweep(0, 0, 0, 0, 0, pi / 2);
  down.setSweep(0, 0, pi / 2, 0, 0, 0);
  up.interpolateShapeAngle(0, 1);
  down.interpolateShapeAngle(0, 1);
  EXPECT_EQ(down.lowerDirectionX, up.lowerDirectionX);
  EXPECT_EQ(down.lowerDirectionY, up.lowerDirectionY);
  EXPECT_EQ(down.upperDirectionX, up.upperDirectionX);
  EXPECT_EQ(down.upperDirectionY, up.upperDirectionY);
  EXPECT_EQ(down.upperNormalX, up.upperNormalX);
  // Half of the downward turn: from pi/4 up to pi/2.
  down.interpolateShapeAngle(0, 0.5);
  EXPECT_EQ(down.upperDirectionY, 1);
  EXPECT_EQ(down.lowerDirectionX, 0.707106);
}

TEST_F(FlipperShapeTest, PlainSyncKeepsTheTurnJustMadeOrCollapses) {
  body.angle = 0.2;
  body.angularVelocity = 0.05;
  body.syncShapesCCD();
  EXPECT_EQ(shape.lowerAngle, 0.2);
  EXPECT_EQ(shape.upperAngle, 0.2 + 0.05);
  body.integrate(1);
  body.syncShapes();
  EXPECT_EQ(shape.angle, 0.2 + 0.05);
  EXPECT_EQ(shape.lowerAngle, 0.2);
  EXPECT_EQ(shape.upperAngle, 0.2 + 0.05);
  EXPECT_EQ(shape.sweep.a1, 0.2);
  EXPECT_LT(shape.lowerDirectionY, shape.upperDirectionY);
  // Within 0.00001 of an end still counts as there.
  body.angle = 0.2 + 0.000009;
  body.syncShapes();
  EXPECT_EQ(shape.lowerAngle, 0.2);
  // Off both ends: the range and the sweep's angles collapse to the angle.
  body.angle = 0.3;
  body.syncShapes();
  EXPECT_EQ(shape.lowerAngle, 0.3);
  EXPECT_EQ(shape.upperAngle, 0.3);
  EXPECT_EQ(shape.sweep.a1, 0.3);
  EXPECT_EQ(shape.sweep.a2, 0.3);
  EXPECT_EQ(shape.lowerDirectionX, shape.upperDirectionX);
}

TEST_F(FlipperShapeTest, ARepeatedSyncKeepsTheBoxAndEveryChangedInputMovesIt) {
  // A flipper at rest syncs to the same range and box step after step.
  body.syncShapesCCD();
  body.syncShapes();
  expectBox(shape, -6, 32, -6, 6);
  // Set elsewhere in between, the box is put back by the next sync.
  shape.aabb.set(0, 1, 0, 1);
  body.syncShapes();
  expectBox(shape, -6, 32, -6, 6);
  // A narrowed range (as the narrow phase leaves it) is widened again.
  body.angularVelocity = pi / 2;
  body.syncShapesCCD();
  shape.interpolateShapeAngle(0, 0);
  EXPECT_EQ(shape.upperDirectionX, 1);
  shape.interpolateShapeAngle(0, 1);
  EXPECT_EQ(shape.upperDirectionX, 0);
  expectBox(shape, -6, 32, -6, 32);
  // Each geometry field and the position move the box.
  body.angularVelocity = 0;
  body.syncShapesCCD();
  expectBox(shape, -6, 32, -6, 6);
  shape.length = 20;
  body.syncShapes();
  expectBox(shape, -6, 22, -6, 6);
  shape.roundRadius = 3;
  body.syncShapes();
  expectBox(shape, -7, 23, -7, 7);
  shape.radius = 2;
  body.syncShapes();
  expectBox(shape, -5, 23, -5, 5);
  body.x = 10;
  body.syncShapes();
  expectBox(shape, 5, 33, -5, 5);
}

TEST_F(FlipperShapeTest, BoxIsTheSupportAlongBothAxesWidenedByTheRoundRadius) {
  // Ranges on every side of the turn, at the quarter turns (where the
  // directions have zero parts of either sign) and between them, swept
  // both ways and at rest, off the origin: the box must be the bits the
  // general support function gives for the four axis directions.
  const double angles[] = {0, pi / 2, pi, -pi / 2, 3 * pi / 2, 0.3, -0.3, 2.5, -2.5, 1e-300, -1e-300, 7.0};
  const double turns[] = {0, 0.4, -0.4, pi / 2, -pi};
  body.x = 12.5;
  body.y = -3.25;
  GJKVertex v;
  for (const double a : angles) {
    for (const double w : turns) {
      body.angle = a;
      body.angularVelocity = w;
      body.syncShapesCCD();
      for (int pass = 0; pass < 2; ++pass) {
        const double r = shape.roundRadius;
        EXPECT_EQ(shape.aabb.x1, shape.getSupportingVertex(-1, 0, v).x - r) << a << " " << w << " " << pass;
        EXPECT_EQ(shape.aabb.x2, shape.getSupportingVertex(1, 0, v).x + r) << a << " " << w << " " << pass;
        EXPECT_EQ(shape.aabb.y1, shape.getSupportingVertex(0, -1, v).y - r) << a << " " << w << " " << pass;
        EXPECT_EQ(shape.aabb.y2, shape.getSupportingVertex(0, 1, v).y + r) << a << " " << w << " " << pass;
        body.syncShapes();
      }
    }
  }
}

TEST_F(FlipperShapeTest, CloneRebuildsTheConstructorArguments) {
  ShapeFlipper src(6, 2, 40, &f, 0.7, 3);
  src.restitution = 0.9;
  auto copy = src.clone();
  auto& c = static_cast<ShapeFlipper&>(*copy);
  EXPECT_DOUBLE_EQ(c.radius, 4);
  EXPECT_DOUBLE_EQ(c.length, 30);
  EXPECT_EQ(c.roundRadius, 2);
  EXPECT_EQ(c.mass, src.mass);
  EXPECT_EQ(c.inertia, src.inertia);
  EXPECT_EQ(c.friction, 0.4);
  EXPECT_EQ(c.restitution, 0.9);
  EXPECT_EQ(c.flipper, &f);
  EXPECT_EQ(c.angleLocal, 0.7);
  EXPECT_EQ(c.lowerAngle, 0.7);
  EXPECT_EQ(c.upperAngle, 0.7);
  EXPECT_EQ(c.sweep.a2, 0);
}

TEST(FlipperShapeValidation, ChecksInOrder) {
  const std::string round = "先端の丸め半径は根元の半径より小さくなければなりません";
  EXPECT_EQ(errorOf([] { ShapeFlipper s; }), round);
  EXPECT_EQ(errorOf([] { ShapeFlipper s(5, 5, 20); }), round);
  EXPECT_EQ(errorOf([] { ShapeFlipper s(-1, -2, 20); }), "半径は正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeFlipper s(5, 1, 5); }), "半径は長さより小さくなければなりません");
  // The round radius itself is not checked against 0.
  EXPECT_EQ(errorOf([] { ShapeFlipper s(5, 0, 20); }), "");
}

}  // namespace
}  // namespace shapeFlipperTest
}  // namespace physics::collision::shape
