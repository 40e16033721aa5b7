#pragma once
// Static bodies never move; dynamic ones are moved by gravity and the
// solver; kinematic ones only by the velocities their owner sets.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace physics::dynamics {

enum class BodyType { Static, Dynamic, Kinematic };

}  // namespace physics::dynamics

template <>
struct lang::EnumInfo<physics::dynamics::BodyType> {
  static constexpr std::string_view kTypeName = "physics.dynamics.BodyType";
  static constexpr std::array<std::string_view, 3> kConstructors{"Static", "Dynamic", "Kinematic"};
};
