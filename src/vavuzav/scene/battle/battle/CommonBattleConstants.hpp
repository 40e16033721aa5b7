#pragma once
// Battle constants that the quest rules read.
#include <string_view>

namespace vavuzav::scene::battle::battle {

struct CommonBattleConstants {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.CommonBattleConstants";

  // The factor on the time multiplier of a boss battle played alone. No
  // value is settled yet; 1 leaves the curve as it is, and a later decision
  // changes this one line.
  static constexpr double SCORE_SCALING_SINGLE_PLAY_BOSS_BATTLE = 1.0;
};

}  // namespace vavuzav::scene::battle::battle
