/*
 * Converts the outcome of one player's battle into the records sent at the finish of a quest.
 */
#include "vavuzav/common/data/quest/battle/BattleClearParameterTools.hpp"

#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"

namespace vavuzav::common::data::quest::battle {

::vavuzav::remote::quest::finish::BattlePlayStatistics BattleClearParameterTools::getStatistics(
    const BattleClearParameter& p) {
  ::vavuzav::remote::quest::finish::BattlePlayStatistics s;
  s.max_power = p.maxPower;
  s.max_skill_chain_count = p.maxSkillChainSize;
  s.max_combo_count = p.maxComboCount;
  // Counts the cleared phases rather than taking the number of the last one: results of cleared,
  // not cleared, cleared give 2.
  s.clear_phase = 0;
  for (const auto& phase : p.phaseResults) {
    if (phase.cleared) ++s.clear_phase;
  }
  s.zones = p.zoneStatistics;
  return s;
}

::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord BattleClearParameterTools::getRecordForRankingEvent(
    const BattleClearParameter& p) {
  ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord r;
  r.is_accomplished = isAccomplished(p);
  r.elapsed_time_ms = time::TimeSpan::seconds(time::TimeSpan::getSeconds(p.clearTime));
  // The score goes through clamp before it enters the record, so it can differ from the battle
  // score the statistics were gathered with.
  r.score = score::ScoreTools::clamp(p.battleScore.value);
  return r;
}

}  // namespace vavuzav::common::data::quest::battle
