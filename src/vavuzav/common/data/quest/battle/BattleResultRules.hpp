#pragma once
// The rules the battle result logics share, over plain column values: the
// clear rank a score earns from the four thresholds, the common score reward
// count of a clear rank, and the choice of a phase reward row by phase.
#include <array>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/score/BattleClearRank.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"

namespace vavuzav::common::data::quest::battle {

// The lowest scores of ranks SS, S, A and B, as stored.
struct BattleClearRankThresholds {
  double ss = 0;
  double s = 0;
  double a = 0;
  double b = 0;

  // B, A, S, SS, the order the result's peek lists them in.
  std::vector<double> inListOrder() const { return {b, a, s, ss}; }
};

struct BattleResultRules {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleResultRules";
  static constexpr lang::Int NO_CLEAR_RANK = 2374;
  // The bound of the phase choice when no phase is given.
  static constexpr lang::Int NO_PHASE_BOUND = 2'147'483'647;

  // 5 for a score at or above SS, then 4, 3, 2 for S, A, B, and 1 below B.
  // Each threshold is made a Score only when the comparison reaches it, so a
  // negative one fails (2375) only for scores below the thresholds above it.
  static score::BattleClearRank clearRankByScore(score::Score score, const BattleClearRankThresholds& thresholds);

  // countsByRank holds the counts of ranks 1 (C) to 5 (SS). No rank is
  // ClientError NO_CLEAR_RANK; a rank outside 1 to 5 counts 0.
  static lang::Int commonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>& rank,
                                                const std::array<lang::Int, 5>& countsByRank);

  // The largest key above 0 and strictly below the phase (below
  // NO_PHASE_BOUND without one), else 0; present only where the keys hold
  // the chosen key.
  static lang::Option<lang::Int> choosePhaseKey(const std::vector<lang::Int>& keysInTableOrder,
                                                const lang::Option<lang::Int>& phase);
};

}  // namespace vavuzav::common::data::quest::battle
