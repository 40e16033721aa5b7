#pragma once
// The kinds of body: static bodies never move, dynamic ones move by gravity,
// contacts and their velocities, kinematic ones only by the velocities their
// owner sets (they weigh infinitely much to everything else).
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace gacha_physics::dynamics {

enum class BodyType { Static, Dynamic, Kinematic };

}  // namespace gacha_physics::dynamics

template <>
struct lang::EnumInfo<gacha_physics::dynamics::BodyType> {
  static constexpr std::string_view kTypeName = "gacha_physics.dynamics.BodyType";
  static constexpr std::array<std::string_view, 3> kConstructors{"Static", "Dynamic", "Kinematic"};
};
