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

#include "physics/common/ContactPointState.hpp"
#include "physics/dynamics/constraint/Constraint.hpp"
#include "physics/util/SqrtMemo.hpp"

namespace physics::collision::shape {
class Shape;
}

namespace physics::dynamics {
class Body;
}

namespace physics::dynamics::constraint::contact {

class ContactPoint final : public Constraint,
                           public common::ContactPointState<collision::shape::Shape, Body> {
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

 private:
  // Steps shared by init and update: geometry, lever arms, biases, the
  // angular-velocity substitution and the measured normal velocity.
  void place(double x, double y, double nx, double ny, double overlap, bool disabled);

  // The mixed restitution and friction of the last shapes' products: a
  // lasting contact asks for the same ones every step.
  ::physics::util::SqrtMemo restitutionRoot_;
  ::physics::util::SqrtMemo frictionRoot_;
};

}  // namespace physics::dynamics::constraint::contact
