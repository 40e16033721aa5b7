#pragma once
// What both engines' `Body::clone` copy alike, around the copies of the
// shapes: the motion and its switches before the shapes are added (the
// additions read none of these), then the limits, the placement and sweep
// matrices (which must still be zero while the copies are added), the
// flipper-hit record and the step ratio after. Each engine copies its mass
// values where its rules say and any fields of its own.
namespace physics::common {

template <class Body>
void copyMotion(const Body& from, Body& to) noexcept {
  to.hitByFlipper = from.hitByFlipper;
  to.angle = from.angle;
  to.rotMatrix00 = from.rotMatrix00;
  to.rotMatrix01 = from.rotMatrix01;
  to.rotMatrix10 = from.rotMatrix10;
  to.rotMatrix11 = from.rotMatrix11;
  to.linearVelocityX = from.linearVelocityX;
  to.linearVelocityY = from.linearVelocityY;
  to.linearDamping = from.linearDamping;
  to.angularDamping = from.angularDamping;
  to.disableGravity = from.disableGravity;
  to.angularVelocity = from.angularVelocity;
  to.previousAngularVelocity = from.previousAngularVelocity;
  to.usePreviousAngularVelocity = from.usePreviousAngularVelocity;
}

template <class Body>
void copyLimitsAndPlacement(const Body& from, Body& to) noexcept {
  to.useCCD = from.useCCD;
  to.limitMaxLinearVelocity = from.limitMaxLinearVelocity;
  to.maxLinearVelocity = from.maxLinearVelocity;
  to.limitMaxAngularVelocity = from.limitMaxAngularVelocity;
  to.maxAngularVelocity = from.maxAngularVelocity;
  to.limitReflectionVelocity = from.limitReflectionVelocity;
  to.maxReflectionVelocity = from.maxReflectionVelocity;
  to.r00 = from.r00;
  to.r01 = from.r01;
  to.r10 = from.r10;
  to.r11 = from.r11;
  to.nr00 = from.nr00;
  to.nr01 = from.nr01;
  to.nr10 = from.nr10;
  to.nr11 = from.nr11;
  to.na = from.na;
  to.flipperHitPositionX = from.flipperHitPositionX;
  to.flipperHitPositionY = from.flipperHitPositionY;
  to.maxStepRatio = from.maxStepRatio;
  to.lastHitFlipper = from.lastHitFlipper;
}

template <class Body>
void copyMass(const Body& from, Body& to) noexcept {
  to.mass = from.mass;
  to.invMass = from.invMass;
  to.inertia = from.inertia;
  to.invInertia = from.invInertia;
}

}  // namespace physics::common
