/*
 * Gives a battle's rewards where the score plays no part in them. The flat amounts, such as mana
 * and experience, are read straight from the stored columns, while the reward lists go through the
 * private group(), which combines those columns with the enemy's element and level, the quest id
 * and the asset container. The object keeps no results between calls.
 */
#pragma once
// The result of a battle without clear ranks: no rank for any score, one
// common reward count whatever the rank, and the score reward group of
// battle_reward_group_id, built anew for every question.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleRewardColumns.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::master::runtime {
// A forward declaration is enough here, as the header only holds a pointer and takes a reference.
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::battle {

class BattleNoClearRankResultLogic final : public BattleResultLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleNoClearRankResultLogic";

  // The columns come from the battle row of the kind (BattleRewardColumns::of).
  BattleNoClearRankResultLogic(const BattleRewardColumns& values, lang::Int enemyElement, lang::Int enemyLevel,
                               id::QuestIdGroupKind questIdGroupKind,
                               const master::runtime::ILogicAssetContainer& logicAssets);

  // The kind is made from a pointer to this object, so it must not be used after the object is
  // gone.
  BattleResultLogicKind kind() const override { return this; }
  // No thresholds here goes with None from getClearRankByScore; the two must change together.
  std::vector<double> scoreRankThresholds() const override { return {}; }
  lang::Int rewardPlayerRankPoint() const override { return values.rewardPlayerRankPoint; }
  lang::Int rewardExperience() const override { return values.rewardExperience; }
  lang::Int rewardPooledExperience() const override { return values.rewardPooledExperience; }
  lang::Int rewardMana() const override { return values.rewardMana; }
  lang::Option<reward::QuestClearRewardLogic> rankSSClearReward() const override { return lang::None; }
  std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const override;
  std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const override;
  // The count comes from its own column and not from the length of getCommonScoreRewards, so the
  // two may differ.
  lang::Int getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>&) const override {
    return values.itemCount;
  }
  lang::Option<score::BattleClearRank> getClearRankByScore(score::Score) const override { return lang::None; }
  reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;
  std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;

  BattleRewardColumns values;
  lang::Int enemyElement;
  lang::Int enemyLevel;
  id::QuestIdGroupKind questIdGroupKind;
  // Not owned. Copies of this object share the same container.
  const master::runtime::ILogicAssetContainer* logicAssets;

 private:
  reward::ScoreRewardGroupLogic group() const;
};

}  // namespace vavuzav::common::data::quest::battle
