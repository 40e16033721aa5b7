#pragma once
// A score bonus table, rows in this stored order:
//   "clear"           "クリアボーナス"   1,000  Clear
//   "contribution_1"  "貢献1位"           300  Contribution(1)
//   "Big"             "大"       9,000,000,000  Once   (sorts before the others)
//   "contribution_1b" "貢献1位B"          200  Contribution(1)
//   "follow_bonus"    "フォローボーナス"  777  FollowBonus(0)
//   "contribution_2"  "貢献2位"           100  Contribution(2)
//   "negative"        "負"                 -5  Never
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"

namespace vztest {

// The assets with only the table above loaded.
void putScoreBonusTable(AbilityAssets& assets);

}  // namespace vztest
