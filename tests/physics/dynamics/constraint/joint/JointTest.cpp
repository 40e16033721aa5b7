// The joint base: anchors turned by the bodies' rotation matrices, and a
// joint in a world that changes no body.
#include <gtest/gtest.h>

#include "physics/dynamics/World.hpp"
#include "physics/support/Field.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::dynamics::constraint::joint {
namespace {

using physics::testing::Field;
using MathFixed = ::vavuzav::common::math::MathFixed;

TEST(Joint, RelativeAnchorsTurnWithTheBodies) {
  Field f;
  Body& a = f.ball(0, 0, 1);
  Body& b = f.ball(5, 0, 1);
  b.angle = 0.5;
  a.updateRotationMatrix();
  b.updateRotationMatrix();
  Joint j;
  j.body1 = &a;
  j.body2 = &b;
  j.setLocalAnchor1(2, 3);
  j.setLocalAnchor2(4, 0);
  j.updateRelativeAnchors();
  // At angle 0 the relative anchor is the local one.
  EXPECT_EQ(j.relativeAnchor1x, 2);
  EXPECT_EQ(j.relativeAnchor1y, 3);
  EXPECT_EQ(j.relativeAnchor2x, 4 * MathFixed::cos(0.5));
  EXPECT_EQ(j.relativeAnchor2y, 4 * MathFixed::sin(0.5));
}

TEST(Joint, AJointInAWorldChangesNoBody) {
  Field f;
  Joint j;
  World w(collision::broadphase::BroadPhaseType::BruteForce, 0, 0);
  Body& a = f.ball(0, 0, 1);
  Body& b = f.ball(50, 0, 1);
  a.linearVelocityX = 1;
  w._addBody(a);
  w._addBody(b);
  j.body1 = &a;
  j.body2 = &b;
  w._addJoint(j);
  EXPECT_EQ(j.world, &w);
  w.step();
  EXPECT_EQ(w.constraintList, &j);
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(b.x, 50);
  EXPECT_EQ(a.linearVelocityX, 1);
  w._removeJoint(j);
  EXPECT_EQ(j.world, nullptr);
}

}  // namespace
}  // namespace physics::dynamics::constraint::joint
