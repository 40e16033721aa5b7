/*
 * Gives four ZoneState values fixed names. They are compile-time constants, so they can be used in
 * constant expressions and from other static initializers, with no start-up call that has to come
 * first.
 */
#pragma once
// Zone states shared by every battle.
#include <string_view>

#include "vavuzav/scene/battle/battle/zone/ZoneState.hpp"

namespace vavuzav::scene::battle::battle::zone {

struct ZoneStateDefaults {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.zone.ZoneStateDefaults";
  static constexpr ZoneState ZONE_STATE_BELLIGERENCY = ZoneState::Belligerency;
  static constexpr ZoneState ZONE_STATE_OVERKILL = ZoneState::Overkill;
  static constexpr ZoneState ZONE_STATE_VANISHING = ZoneState::Vanishing;
  static constexpr ZoneState ZONE_STATE_COMPLETED = ZoneState::Completed;
};

}  // namespace vavuzav::scene::battle::battle::zone
