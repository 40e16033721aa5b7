#pragma once
// What one player's battle at its end gives the server: whether it was
// accomplished, its statistics and its ranking-event record (the battle
// score, not the final score, with the clear time cut to whole
// milliseconds through seconds).
#include <string_view>

#include "vavuzav/common/data/quest/battle/BattleClearParameter.hpp"
#include "vavuzav/master/generated/ScoreBonusId.hpp"
#include "vavuzav/remote/quest/finish/BattlePlayStatistics.hpp"
#include "vavuzav/remote/quest/finish/rankingEvent/RankingEventRecord.hpp"

namespace vavuzav::common::data::quest::battle {

struct BattleClearParameterTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleClearParameterTools";

  static bool isAccomplished(const BattleClearParameter& p) { return !p.isLose; }
  // The optional fields stay absent.
  static ::vavuzav::remote::quest::finish::BattlePlayStatistics getStatistics(const BattleClearParameter& p);
  // A negative battle score is 2375.
  static ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord getRecordForRankingEvent(
      const BattleClearParameter& p);
  static void addScoreBonus(BattleClearParameter& p, const master::generated::ScoreBonusId& id) {
    p.scoreBonuses.push_back(id);
  }
};

}  // namespace vavuzav::common::data::quest::battle
