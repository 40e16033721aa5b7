/*
 * Ranks a score by handing the thresholds stored at construction to the shared rule and wrapping
 * its answer.
 */
#include "vavuzav/common/data/quest/battle/BattleResultLogicBase.hpp"

namespace vavuzav::common::data::quest::battle {

lang::Option<score::BattleClearRank> BattleResultLogicBase::getClearRankByScore(score::Score score) const {
  return lang::Some(BattleResultRules::clearRankByScore(score, commonValues.thresholds));
}

}  // namespace vavuzav::common::data::quest::battle
