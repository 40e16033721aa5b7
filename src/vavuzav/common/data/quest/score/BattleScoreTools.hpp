#pragma once
// The arithmetic of one battle's score: a negative result is ClientError
// NEGATIVE_BATTLE_SCORE ("BattleScore 必须至少为 0 "), a result above
// BattleScore::MAX is MAX, otherwise the battle floor (MathFixed::ffloor,
// one tolerance more than a Score's floor).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/score/BattleScore.hpp"

namespace vavuzav::common::data::quest::score {

struct BattleScoreTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.score.BattleScoreTools";
  static constexpr lang::Int NEGATIVE_BATTLE_SCORE = 2376;

  static BattleScore add(BattleScore a, BattleScore b);
  static BattleScore subtract(BattleScore a, BattleScore b);
};

}  // namespace vavuzav::common::data::quest::score
