#pragma once
// The kinds of constraint the solver drives. Only contact points are ever
// solved; the joint kind is declared for a joint that does not exist yet.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace physics::dynamics::constraint {

enum class ConstraintType { Contact, RevoluteJoint, Unknown };

}  // namespace physics::dynamics::constraint

template <>
struct lang::EnumInfo<physics::dynamics::constraint::ConstraintType> {
  static constexpr std::string_view kTypeName = "physics.dynamics.constraint.ConstraintType";
  static constexpr std::array<std::string_view, 3> kConstructors{"Contact", "RevoluteJoint", "Unknown"};
};
