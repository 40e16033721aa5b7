#pragma once
// What clearing a battle is worth: the fixed rewards of a clear, the first
// clear at rank SS, the clear rank of a final score, how many common score
// rewards drop at a rank and the score rewards the battle can drop.
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogicKind.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultPeek.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardContext.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardGroupLogic.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardGroupLogic.hpp"
#include "vavuzav/common/data/quest/score/BattleClearRank.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleResultLogic : public BattleResultPeek {
 public:
  virtual BattleResultLogicKind kind() const = 0;
  virtual lang::Int rewardPooledExperience() const = 0;
  virtual lang::Int rewardMana() const = 0;
  virtual lang::Option<reward::QuestClearRewardLogic> rankSSClearReward() const = 0;
  virtual std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const = 0;
  virtual std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const = 0;
  virtual lang::Int getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>& rank) const = 0;
  virtual lang::Option<score::BattleClearRank> getClearRankByScore(score::Score score) const = 0;
  virtual reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const = 0;
  virtual std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const = 0;
};

}  // namespace vavuzav::common::data::quest::battle
