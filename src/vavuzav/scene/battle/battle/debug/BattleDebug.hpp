#pragma once
#include <string_view>

namespace vavuzav::scene::battle::battle::debug {

struct BattleDebug {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.debug.BattleDebug";
  // The battle id of a battle that has none from the server.
  static constexpr std::string_view IMAGINARY_BATTLE_ID = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
};

}  // namespace vavuzav::scene::battle::battle::debug
