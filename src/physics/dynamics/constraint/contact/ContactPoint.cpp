/*
 * Solves one contact point with accumulated impulses along the normal and the tangent, and a
 * separate pseudo impulse against overlap. init or update places the point before the solver
 * starts and may swap a body's angular velocity for its previous one. preSolve then derives the
 * effective masses, targets and per-impulse velocity changes, the solve passes apply clamped
 * impulses to both bodies, and postSolve undoes the swap. A disabled point passes through all of
 * these without touching a body.
 */
#include "physics/dynamics/constraint/contact/ContactPoint.hpp"

#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/common/ContactPointGeometry.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::dynamics::constraint::contact {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;

// A flipper body whose flipper is rising lifts the bounce threshold.
bool risingFlipper(const Body& body, const collision::shape::Shape& shape) noexcept {
  if (!body.usePreviousAngularVelocity || shape.type != collision::shape::ShapeType::Flipper) return false;
  const vavuzav::Flipper* f = static_cast<const collision::shape::ShapeFlipper&>(shape).flipper;
  return f != nullptr && f->rotationState == 1;
}

// 1 / sum, or 0 when both bodies are immovable along the direction (a
// dynamic body whose shapes are all massless against a static one): no
// impulse can then change anything.
double inverseOrZero(double sum) noexcept { return sum > 0 ? 1 / sum : 0; }

}  // namespace

void ContactPoint::place(double px, double py, double normalX, double normalY, double depth, bool off) {
  x = px;
  y = py;
  nx = normalX;
  ny = normalY;
  overlap = depth;
  disabled = off;
  // Holds the raw depth only until preSolve replaces it with the correction target.
  targetPseudoVelocity = depth;
  // The tangent is the normal turned by a quarter: (0, 1) gives (-1, 0).
  tx = -normalY;
  ty = normalX;
  common::setLeverArms(*this);
}

void ContactPoint::init(Shape& shape1, Shape& shape2, double px, double py, double normalX, double normalY,
                        double depth, bool off) {
  s1 = &shape1;
  s2 = &shape2;
  b1 = shape1.parent;
  b2 = shape2.parent;
  place(px, py, normalX, normalY, depth, off);
  impulseN = 0;
  impulseT = 0;
  impulseP = 0;
  common::setSurfaceBiases(*this);
  // The swap comes before rvn is computed, so that the bounce is based on the swapped angular
  // velocity.
  cacheAngularVelocities();
  rvn = common::relativeNormalVelocity(*this);
  warmStarting = false;
}

// Unlike init, this keeps the bodies, shapes and accumulated impulses, which preSolve then applies
// as a warm start.
void ContactPoint::update(double px, double py, double normalX, double normalY, double depth, bool off) {
  place(px, py, normalX, normalY, depth, off);
  common::setSurfaceBiases(*this);
  cacheAngularVelocities();
  rvn = common::relativeNormalVelocity(*this);
  warmStarting = true;
}

void ContactPoint::cacheAngularVelocities() {
  if (disabled) return;
  auto cache = [](Body& b, bool& cached, double& value) {
    // If two points share a body, the first swap makes both velocities equal, so the second point
    // caches nothing and only the first restores the value. With current 0 and previous -5, 0 is
    // saved and the body is solved at -5.
    cached = b.usePreviousAngularVelocity && b.angularVelocity != b.previousAngularVelocity &&
             b.previousAngularVelocity != 0;
    if (cached) {
      value = b.angularVelocity;
      b.angularVelocity = b.previousAngularVelocity;
    }
  };
  cache(*b1, cachedAngularVelocity1, angularVelocityCache1);
  cache(*b2, cachedAngularVelocity2, angularVelocityCache2);
}

void ContactPoint::preSolve() {
  if (disabled) return;
  restitution = restitutionRoot_.of(s1->restitution * s2->restitution);
  friction = frictionRoot_.of(s1->friction * s2->friction);
  const double invMass1 = b1->invMass;
  const double invMass2 = b2->invMass;
  const double invInertia1 = b1->invInertia;
  const double invInertia2 = b2->invInertia;
  // The impulse needed per unit of relative normal velocity. Inverse masses of 0.5 and 0.5 without
  // lever arms give 1; against an inverse mass of 0 it is 2.
  denomn = inverseOrZero(invMass1 + invMass2 + rvan1 * rvan1 * invInertia1 + rvan2 * rvan2 * invInertia2);
  denomt = MathFixed::fixedFloat(
      inverseOrZero(invMass1 + invMass2 + rvat1 * rvat1 * invInertia1 + rvat2 * rvat2 * invInertia2));
  const double threshold = risingFlipper(*b1, *s1) || risingFlipper(*b2, *s2) ? 0 : kBounceThreshold;
  // Negative rvn means the bodies approach. A value above the threshold counts as no impact and
  // gives no bounce. If -10 passes with restitution 0.5, the target is a separating speed of 5.
  if (rvn > threshold) rvn = 0;
  target = -rvn * restitution;
  // Overlap below kAllowedOverlap is left alone; only the excess is corrected, in proportion to
  // kCorrectionRate.
  targetPseudoVelocity = overlap < kAllowedOverlap ? 0 : (overlap - kAllowedOverlap) * kCorrectionRate;
  higherPositionCorrectionPriority = b1->higherPositionCorrectionPriority || b2->higherPositionCorrectionPriority;
  // From here on, the velocity changes that a unit impulse causes on each body, computed once so
  // that the passes only multiply. Body 1 adds them and body 2 subtracts them.
  uv1nx = nx * invMass1;
  uv1ny = ny * invMass1;
  uv1na = (rp1x * ny - rp1y * nx) * invInertia1;
  uv2nx = nx * invMass2;
  uv2ny = ny * invMass2;
  uv2na = (rp2x * ny - rp2y * nx) * invInertia2;
  uv1tx = tx * invMass1;
  uv1ty = ty * invMass1;
  uv1ta = (rp1x * ty - rp1y * tx) * invInertia1;
  uv2tx = tx * invMass2;
  uv2ty = ty * invMass2;
  uv2ta = (rp2x * ty - rp2y * tx) * invInertia2;
  // A continued point starts from its last impulses, so the passes need only correct the
  // difference.
  if (warmStarting) {
    const double iN = impulseN;
    const double iT = impulseT;
    b1->linearVelocityX += uv1nx * iN + uv1tx * iT;
    b1->linearVelocityY += uv1ny * iN + uv1ty * iT;
    b1->angularVelocity += uv1na * iN + uv1ta * iT;
    b2->linearVelocityX -= uv2nx * iN + uv2tx * iT;
    b2->linearVelocityY -= uv2ny * iN + uv2ty * iT;
    b2->angularVelocity -= uv2na * iN + uv2ta * iT;
  } else {
    impulseN = 0;
    impulseT = 0;
  }
  // The pseudo impulse restarts from zero each step, even for a continued point.
  impulseP = 0;
}

void ContactPoint::solveVelocity() {
  if (disabled) return;
  Body& a = *b1;
  Body& b = *b2;
  // Friction, bounded by the normal impulse accumulated so far.
  const double vt = tx * (b.linearVelocityX - a.linearVelocityX) + ty * (b.linearVelocityY - a.linearVelocityY) +
                    (rvat2 * b.angularVelocity - rvat1 * a.angularVelocity) + rvtBias;
  const double oldT = impulseT;
  impulseT = oldT + vt * denomt;
  // impulseN is never positive, so the bound is not negative: -4 with friction 0.5 allows 2, and
  // an impulseT of 3 is cut to 2. A fresh point has no normal impulse yet, so its first pass
  // applies no friction.
  const double bound = -impulseN * friction;
  if (impulseT > bound) {
    impulseT = bound;
  } else if (impulseT < -bound) {
    impulseT = -bound;
  }
  const double dt = impulseT - oldT;
  a.linearVelocityX += uv1tx * dt;
  a.linearVelocityY += uv1ty * dt;
  a.angularVelocity += uv1ta * dt;
  b.linearVelocityX -= uv2tx * dt;
  b.linearVelocityY -= uv2ty * dt;
  b.angularVelocity -= uv2ta * dt;

  // The normal, never pulling.
  const double vn = nx * (b.linearVelocityX - a.linearVelocityX) + ny * (b.linearVelocityY - a.linearVelocityY) +
                    (rvan2 * b.angularVelocity - rvan1 * a.angularVelocity) + rvnBias;
  const double oldN = impulseN;
  impulseN = oldN + (vn - target) * denomn;
  // The accumulated impulse is clamped, not the single change. From -2 with a change of +3 it
  // stops at 0, and dn is 2, taking back just what was given before.
  if (impulseN > 0) impulseN = 0;
  const double dn = impulseN - oldN;
  a.linearVelocityX += uv1nx * dn;
  a.linearVelocityY += uv1ny * dn;
  a.angularVelocity += uv1na * dn;
  b.linearVelocityX -= uv2nx * dn;
  b.linearVelocityY -= uv2ny * dn;
  b.angularVelocity -= uv2na * dn;
}

// Repeats the normal solve on the pseudo velocities, so that pushing overlapping bodies apart
// leaves their real velocities unchanged.
void ContactPoint::solvePseudoVelocity() {
  if (disabled) return;
  Body& a = *b1;
  Body& b = *b2;
  const double vp = nx * (b.pseudoLinearVelocityX - a.pseudoLinearVelocityX) +
                    ny * (b.pseudoLinearVelocityY - a.pseudoLinearVelocityY) +
                    (rvan2 * b.pseudoAngularVelocity - rvan1 * a.pseudoAngularVelocity);
  const double oldP = impulseP;
  impulseP = oldP + (vp - targetPseudoVelocity) * denomn;
  if (impulseP > 0) impulseP = 0;
  const double dp = impulseP - oldP;
  a.pseudoLinearVelocityX += uv1nx * dp;
  a.pseudoLinearVelocityY += uv1ny * dp;
  a.pseudoAngularVelocity += uv1na * dp;
  b.pseudoLinearVelocityX -= uv2nx * dp;
  b.pseudoLinearVelocityY -= uv2ny * dp;
  b.pseudoAngularVelocity -= uv2na * dp;
}

void ContactPoint::postSolve() {
  if (disabled) return;
  // Writing back the saved value also discards whatever the solver did to this body's angular
  // velocity during the step.
  if (cachedAngularVelocity1) b1->angularVelocity = angularVelocityCache1;
  if (cachedAngularVelocity2) b2->angularVelocity = angularVelocityCache2;
}

}  // namespace physics::dynamics::constraint::contact
