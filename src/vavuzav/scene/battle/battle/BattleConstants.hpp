#pragma once
// Plain constants of the battle scene that other parts of the client read.
#include <string_view>

namespace vavuzav::scene::battle::battle {

struct BattleConstants {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.BattleConstants";

  // The length of a player's flipper in field units; the flipper adjusters'
  // logs give hit distances as fractions of it.
  static constexpr double FLIPPER_LENGTH = 128;
};

}  // namespace vavuzav::scene::battle::battle
