/*
 * Resolves one point of touch between two bodies with impulses along the normal, along the surface
 * and, on separate pseudo velocities, against overlap. A contact update fills the point in through
 * init or update, which share measure; then preSolve prepares masses and targets, solve runs once
 * per iteration, and postSolve finishes. Normal impulses are zero or negative: body 1 gains them
 * times the normal and body 2 loses them, which drives the two apart. measure may lend a body its
 * previous angular velocity, and the loan lasts until postSolve.
 */
#include "gacha_physics/dynamics/constraint/contact/ContactPoint.hpp"

#include <algorithm>

#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"
#include "physics/common/ContactPointGeometry.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::dynamics::constraint::contact {

namespace {

using MathCompat = ::vavuzav::common::math::MathCompat;

// A negative coefficient counts as 0: the mixing takes the square root of
// the product, which is not a number for one negative coefficient.
inline double mixed(double a, double b) noexcept { return MathCompat::sqrt(std::max(a, 0.0) * std::max(b, 0.0)); }

// The reciprocal of an effective-mass sum; 0 (no impulse) where the sum is
// 0, for two bodies that weigh infinitely much along that direction (a
// dynamic body whose shapes have no mass).
inline double reciprocal(double sum) noexcept { return sum > 0 ? 1 / sum : 0; }

// Whether the side's body is a flipper swinging toward its raised position.
bool swingsUp(const Body& body, const collision::shape::Shape& shape) noexcept {
  if (!body.usePreviousAngularVelocity || shape.type != collision::shape::ShapeType::Flipper) return false;
  const vavuzav::Flipper* f = static_cast<const collision::shape::ShapeFlipper&>(shape).flipper;
  return f != nullptr && f->rotationState == 1;
}

// Whether the side substitutes the previous step's angular velocity.
inline bool substitutes(const Body& b) noexcept {
  // Once one point has swapped the velocity in, both values are equal, so a second point on the
  // same body does not swap again and cannot store the borrowed value as the one to restore.
  return b.usePreviousAngularVelocity && b.angularVelocity != b.previousAngularVelocity &&
         b.previousAngularVelocity != 0;
}

}  // namespace

void ContactPoint::measure(double px, double py, double nx_, double ny_, double depth, bool off) {
  x = px;
  y = py;
  nx = nx_;
  ny = ny_;
  overlap = depth;
  disabled = off;
  // The tangent is the normal turned by a quarter: (0, 1) gives (-1, 0).
  tx = -ny;
  ty = nx;
  physics::common::setLeverArms(*this);
  physics::common::setSurfaceBiases(*this);
  // Has to precede rvn, so that the approach speed includes the substituted angular velocity.
  cacheAngularVelocities();
  rvn = physics::common::relativeNormalVelocity(*this);
}

void ContactPoint::init(Shape& shape1, Shape& shape2, double px, double py, double nx_, double ny_, double depth,
                        bool off) {
  s1 = &shape1;
  s2 = &shape2;
  b1 = shape1.parent;
  b2 = shape2.parent;
  impulseN = 0;
  impulseT = 0;
  impulseP = 0;
  measure(px, py, nx_, ny_, depth, off);
  warmStarting = false;
}

// Unlike init, leaves the accumulated impulses standing, and preSolve applies them as a first
// guess.
void ContactPoint::update(double px, double py, double nx_, double ny_, double depth, bool off) {
  measure(px, py, nx_, ny_, depth, off);
  warmStarting = true;
}

void ContactPoint::cacheAngularVelocities() noexcept {
  // The cached flags may be left over from before, but postSolve returns on the same condition and
  // does not read them.
  if (disabled) return;
  cachedAngularVelocity1 = substitutes(*b1);
  if (cachedAngularVelocity1) {
    angularVelocityCache1 = b1->angularVelocity;
    b1->angularVelocity = b1->previousAngularVelocity;
  }
  cachedAngularVelocity2 = substitutes(*b2);
  if (cachedAngularVelocity2) {
    angularVelocityCache2 = b2->angularVelocity;
    b2->angularVelocity = b2->previousAngularVelocity;
  }
}

void ContactPoint::preSolve() {
  if (disabled) return;
  // The geometric mean: 0.4 and 0.9 mix to 0.6, and a 0 on either side gives 0.
  restitution = mixed(s1->restitution, s2->restitution);
  friction = mixed(s1->friction, s2->friction);
  const double m1 = b1->invMass;
  const double m2 = b2->invMass;
  const double i1 = b1->invInertia;
  const double i2 = b2->invInertia;
  denomn = reciprocal(m1 + m2 + rvan1 * rvan1 * i1 + rvan2 * rvan2 * i2);
  denomt = reciprocal(m1 + m2 + rvat1 * rvat1 * i1 + rvat2 * rvat2 * i2);
  // A contact bounces only when it approached faster than 1 unit per step,
  // or at any speed against a flipper swinging up.
  const double threshold = swingsUp(*b1, *s1) || swingsUp(*b2, *s2) ? 0 : -1;
  // Approach is negative: -0.8 lies above -1 and counts as no approach, while -3 is kept.
  if (rvn > threshold) rvn = 0;
  // Half a unit of overlap is tolerated and a fifth of the rest corrected: an overlap of 1.5 gives
  // 0.2.
  targetPseudoVelocity = overlap < 0.5 ? 0 : (overlap - 0.5) * 0.2;
  // The separation speed to reach: an rvn of -3 with restitution 0.5 asks for 1.5.
  target = -rvn * restitution;
  // From here on, the velocity change per unit of impulse for each body, worked out once because
  // every iteration uses it.
  uv1nx = nx * m1;
  uv1ny = ny * m1;
  uv1na = rvan1 * i1;
  uv2nx = nx * m2;
  uv2ny = ny * m2;
  uv2na = rvan2 * i2;
  uv1tx = tx * m1;
  uv1ty = ty * m1;
  uv1ta = rvat1 * i1;
  uv2tx = tx * m2;
  uv2ty = ty * m2;
  uv2ta = rvat2 * i2;
  if (warmStarting) {
    b1->linearVelocityX += uv1nx * impulseN + uv1tx * impulseT;
    b1->linearVelocityY += uv1ny * impulseN + uv1ty * impulseT;
    b1->angularVelocity += uv1na * impulseN + uv1ta * impulseT;
    b2->linearVelocityX -= uv2nx * impulseN + uv2tx * impulseT;
    b2->linearVelocityY -= uv2ny * impulseN + uv2ty * impulseT;
    b2->angularVelocity -= uv2na * impulseN + uv2ta * impulseT;
  } else {
    impulseN = 0;
    impulseT = 0;
  }
  // Overlap correction starts from nothing each step, even for a warm-started point.
  impulseP = 0;
}

void ContactPoint::solve() {
  if (disabled) return;
  // Normal.
  const double vn = physics::common::relativeNormalVelocity(*this);
  const double oldN = impulseN;
  // Clamps the running total, not the change, so an iteration may take back an earlier push but
  // the sum never pulls. From -2 a correction of +3 stops at 0, and dn is 2.
  impulseN = std::min(oldN + (vn - target) * denomn, 0.0);
  const double dn = impulseN - oldN;
  b1->linearVelocityX += dn * uv1nx;
  b1->linearVelocityY += dn * uv1ny;
  b1->angularVelocity += dn * uv1na;
  b2->linearVelocityX -= dn * uv2nx;
  b2->linearVelocityY -= dn * uv2ny;
  b2->angularVelocity -= dn * uv2na;
  // Friction, bounded by the normal impulse just updated.
  const double vt = tx * (b2->linearVelocityX - b1->linearVelocityX) +
                    ty * (b2->linearVelocityY - b1->linearVelocityY) +
                    (rvat2 * b2->angularVelocity - rvat1 * b1->angularVelocity) + rvtBias;
  const double oldT = impulseT;
  // Never negative, as impulseN is at most 0: a normal impulse of -4 with friction 0.5 allows -2
  // to 2, and no normal impulse allows no friction.
  const double bound = -impulseN * friction;
  double t = oldT + vt * denomt;
  if (t > bound) {
    t = bound;
  } else if (t < -bound) {
    t = -bound;
  }
  impulseT = t;
  const double dt = impulseT - oldT;
  b1->linearVelocityX += dt * uv1tx;
  b1->linearVelocityY += dt * uv1ty;
  b1->angularVelocity += dt * uv1ta;
  b2->linearVelocityX -= dt * uv2tx;
  b2->linearVelocityY -= dt * uv2ty;
  b2->angularVelocity -= dt * uv2ta;
  // Position correction on the pseudo velocities.
  const double vp = nx * (b2->pseudoLinearVelocityX - b1->pseudoLinearVelocityX) +
                    ny * (b2->pseudoLinearVelocityY - b1->pseudoLinearVelocityY) +
                    (rvan2 * b2->pseudoAngularVelocity - rvan1 * b1->pseudoAngularVelocity);
  const double oldP = impulseP;
  // The same clamp as for the normal impulse. Acting on pseudo velocities keeps the push out of an
  // overlap from becoming real speed.
  impulseP = std::min(oldP + (vp - targetPseudoVelocity) * denomn, 0.0);
  const double dp = impulseP - oldP;
  b1->pseudoLinearVelocityX += dp * uv1nx;
  b1->pseudoLinearVelocityY += dp * uv1ny;
  b1->pseudoAngularVelocity += dp * uv1na;
  b2->pseudoLinearVelocityX -= dp * uv2nx;
  b2->pseudoLinearVelocityY -= dp * uv2ny;
  b2->pseudoAngularVelocity -= dp * uv2na;
}

void ContactPoint::postSolve() {
  if (disabled) return;
  // Gives back the angular velocity from before the swap, which also drops what the solver did to
  // the borrowed one.
  if (cachedAngularVelocity1) b1->angularVelocity = angularVelocityCache1;
  if (cachedAngularVelocity2) b2->angularVelocity = angularVelocityCache2;
}

}  // namespace gacha_physics::dynamics::constraint::contact
