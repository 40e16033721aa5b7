#pragma once
// The kinds of constraint, by index. No revolute joint class exists yet.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace gacha_physics::dynamics::constraint {

enum class ConstraintType { Contact, RevoluteJoint, Unknown };

}  // namespace gacha_physics::dynamics::constraint

template <>
struct lang::EnumInfo<gacha_physics::dynamics::constraint::ConstraintType> {
  static constexpr std::string_view kTypeName = "gacha_physics.dynamics.constraint.ConstraintType";
  static constexpr std::array<std::string_view, 3> kConstructors{"Contact", "RevoluteJoint", "Unknown"};
};
