#pragma once
// The broad-phase variants a world can be built with. `Unknown` is what the
// bare base reports; a world refuses it.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace physics::collision::broadphase {

enum class BroadPhaseType { BruteForce, SelectiveSweep, DynamicTree, Unknown };

}  // namespace physics::collision::broadphase

template <>
struct lang::EnumInfo<physics::collision::broadphase::BroadPhaseType> {
  static constexpr std::string_view kTypeName = "physics.collision.broadphase.BroadPhaseType";
  static constexpr std::array<std::string_view, 4> kConstructors{"BruteForce", "SelectiveSweep", "DynamicTree",
                                                                 "Unknown"};
};
