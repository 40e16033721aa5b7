#pragma once
// Anything the world's solver drives through the four solver operations of
// a step: preSolve once, the velocity pass, the two pseudo-velocity passes
// (constraints with `higherPositionCorrectionPriority` last), postSolve.
// The world threads each step's constraint list through `nextConstraint`.
#include "physics/dynamics/constraint/ConstraintType.hpp"

namespace physics::dynamics::constraint {

class Constraint {
 public:
  Constraint() = default;
  virtual ~Constraint() = default;
  Constraint(const Constraint&) = delete;
  Constraint& operator=(const Constraint&) = delete;

  virtual void preSolve() {}
  virtual void solveVelocity() {}
  virtual void solvePseudoVelocity() {}
  virtual void postSolve() {}

  ConstraintType type = ConstraintType::Unknown;
  Constraint* nextConstraint = nullptr;
  bool higherPositionCorrectionPriority = false;
};

}  // namespace physics::dynamics::constraint
