#pragma once
// The result of a battle ranked by score thresholds: the common reward
// count by clear rank, the first-clear-at-SS reward, and the score reward
// group of battle_score_reward_group_id, built anew for every question.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogicBase.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleNormalResultLogic final : public BattleResultLogicBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleNormalResultLogic";

  BattleNormalResultLogic(const BattleQuestValues& rewardValues, lang::Int enemyElement, lang::Int enemyLevel,
                          id::QuestIdGroupKind questIdGroupKind,
                          const master::runtime::ILogicAssetContainer& logicAssets);

  BattleResultLogicKind kind() const override { return this; }
  // A missing clear reward row is 8601 here.
  lang::Option<reward::QuestClearRewardLogic> rankSSClearReward() const override;
  std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const override;
  std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const override;
  // No rank is 2374; a rank outside 1 to 5 counts 0.
  lang::Int getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>& rank) const override;
  reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;
  std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;

  BattleQuestValues rewardValues;
  lang::Int enemyElement;
  lang::Int enemyLevel;
  id::QuestIdGroupKind questIdGroupKind;

 private:
  reward::ScoreRewardGroupLogic group() const;
};

}  // namespace vavuzav::common::data::quest::battle
