#pragma once
// The kinds of broad phase a world can be built on, by index.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace gacha_physics::collision::broadphase {

enum class BroadPhaseType { BruteForce, SelectiveSweep, DynamicTree, Unknown };

}  // namespace gacha_physics::collision::broadphase

template <>
struct lang::EnumInfo<gacha_physics::collision::broadphase::BroadPhaseType> {
  static constexpr std::string_view kTypeName = "gacha_physics.collision.broadphase.BroadPhaseType";
  static constexpr std::array<std::string_view, 4> kConstructors{"BruteForce", "SelectiveSweep", "DynamicTree",
                                                                 "Unknown"};
};
