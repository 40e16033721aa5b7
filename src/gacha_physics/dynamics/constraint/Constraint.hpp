#pragma once
// The base of what the world's sequential-impulse solver runs each step,
// linked into the step's list through `nextConstraint`: preSolve once,
// solve once per iteration, postSolve once. The base does nothing.
#include "gacha_physics/dynamics/constraint/ConstraintType.hpp"

namespace gacha_physics::dynamics::constraint {

class Constraint {
 public:
  Constraint() = default;
  Constraint(const Constraint&) = delete;
  Constraint& operator=(const Constraint&) = delete;
  virtual ~Constraint() = default;

  virtual void preSolve() {}
  virtual void solve() {}
  virtual void postSolve() {}

  ConstraintType type = ConstraintType::Unknown;
  Constraint* nextConstraint = nullptr;
};

}  // namespace gacha_physics::dynamics::constraint
