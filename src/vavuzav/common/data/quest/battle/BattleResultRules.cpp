/*
 * Stateless rules that turn a score into a clear rank, a rank into a reward count, and a phase
 * into a reward row's key.
 */
#include "vavuzav/common/data/quest/battle/BattleResultRules.hpp"

#include <algorithm>
#include <string>

#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::battle {

score::BattleClearRank BattleResultRules::clearRankByScore(score::Score score,
                                                           const BattleClearRankThresholds& thresholds) {
  const double ordered[] = {thresholds.ss, thresholds.s, thresholds.a, thresholds.b};
  lang::Int rank = 5;
  for (const double threshold : ordered) {
    // The highest threshold is tested first, so the first match is the best rank: with 900, 700,
    // 500 and 300, a score of 750 fails 900 and returns 4.
    if (score::ScoreTools::egt(score, score::ScoreTools::clamp(threshold))) return score::BattleClearRank{rank};
    --rank;
  }
  return score::BattleClearRank{1};
}

lang::Int BattleResultRules::commonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>& rank,
                                                          const std::array<lang::Int, 5>& countsByRank) {
  if (rank.isNone()) throw error::ClientError(NO_CLEAR_RANK, std::string("需要通关级别来决定掉落数。"));
  const lang::Int r = rank.get().value;
  if (r < 1 || r > 5) return 0;
  return countsByRank[static_cast<std::size_t>(r - 1)];
}

lang::Option<lang::Int> BattleResultRules::choosePhaseKey(const std::vector<lang::Int>& keysInTableOrder,
                                                          const lang::Option<lang::Int>& phase) {
  const lang::Int bound = phase.isSome() ? phase.get() : NO_PHASE_BOUND;
  lang::Int chosen = 0;
  for (const lang::Int key : keysInTableOrder) {
    // Keys may come in any order; with 1, 3 and 5, phase 3 chooses 1, because the bound itself is
    // excluded.
    if (key > chosen && key < bound) chosen = key;
  }
  // The starting 0 may not be a key: with only 1 and 3, phase 1 leaves it at 0 and the answer is
  // none.
  if (std::find(keysInTableOrder.begin(), keysInTableOrder.end(), chosen) == keysInTableOrder.end()) return lang::None;
  return lang::Some(chosen);
}

}  // namespace vavuzav::common::data::quest::battle
