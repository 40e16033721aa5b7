#pragma once
// One point of a contact as a constraint of the sequential-impulse solver:
// accumulated, clamped normal and friction impulses with warm starting,
// friction solved before the normal in each pass, and overlap corrected on
// pseudo velocities, which never enter the real ones.
//
// Particular to the table: the bounce threshold is lifted while a flipper
// rises (every approach bounces), a flipper whose angular velocity has just
// changed is solved with the previous step's value, and the tangential
// effective mass is cut to six decimals.
//
// Signs: impulses are applied to body 1 with a plus sign and to body 2
// with a minus sign; relative velocities are body 2's minus body 1's, so a
// normal impulse that pushes the bodies apart is negative.
#include <cstdint>

#include "physics/dynamics/constraint/Constraint.hpp"

namespace physics::collision::shape {
class Shape;
}

namespace physics::dynamics {
class Body;
}

namespace physics::dynamics::constraint::contact {

class ContactPoint final : public Constraint {
 public:
  using Shape = collision::shape::Shape;

  // Approaches slower than this do not bounce (except against a rising
  // flipper).
  static constexpr double kBounceThreshold = -1;
  // Overlap tolerated without correction, and the share of the excess
  // removed per step.
  static constexpr double kAllowedOverlap = 0.5;
  static constexpr double kCorrectionRate = 0.2;

  ContactPoint() { type = ConstraintType::Contact; }

  // A fresh point: no warm start, impulses 0.
  void init(Shape& shape1, Shape& shape2, double x, double y, double nx, double ny, double overlap, bool disabled);
  // The point continues with new geometry; shapes, bodies and impulses stay.
  void update(double x, double y, double nx, double ny, double overlap, bool disabled);
  // While a flipper body's angular velocity has just changed from a
  // non-zero value, its previous one stands in until postSolve.
  void cacheAngularVelocities();

  void preSolve() override;
  void solveVelocity() override;
  void solvePseudoVelocity() override;
  void postSolve() override;

  Shape* s1 = nullptr;
  Shape* s2 = nullptr;
  Body* b1 = nullptr;
  Body* b2 = nullptr;
  double x = 0;
  double y = 0;
  double nx = 0;
  double ny = 0;
  double tx = 0;
  double ty = 0;
  double overlap = 0;
  // Never reassigned: infos are matched against it.
  std::int32_t id = 0;
  bool disabled = false;
  double rp1x = 0;
  double rp1y = 0;
  double rp2x = 0;
  double rp2y = 0;
  double rvan1 = 0;
  double rvan2 = 0;
  double rvat1 = 0;
  double rvat2 = 0;
  double rvnBias = 0;
  double rvtBias = 0;
  double rvn = 0;
  double restitution = 0;
  double friction = 0;
  double denomn = 0;
  double denomt = 0;
  double target = 0;
  double targetPseudoVelocity = 0;
  double uv1nx = 0;
  double uv1ny = 0;
  double uv1na = 0;
  double uv2nx = 0;
  double uv2ny = 0;
  double uv2na = 0;
  double uv1tx = 0;
  double uv1ty = 0;
  double uv1ta = 0;
  double uv2tx = 0;
  double uv2ty = 0;
  double uv2ta = 0;
  double impulseN = 0;
  double impulseT = 0;
  double impulseP = 0;
  bool warmStarting = false;
  bool cachedAngularVelocity1 = false;
  bool cachedAngularVelocity2 = false;
  double angularVelocityCache1 = 0;
  double angularVelocityCache2 = 0;

 private:
  // Steps shared by init and update: geometry, lever arms, biases, the
  // angular-velocity substitution and the measured normal velocity.
  void place(double x, double y, double nx, double ny, double overlap, bool disabled);
};

}  // namespace physics::dynamics::constraint::contact
