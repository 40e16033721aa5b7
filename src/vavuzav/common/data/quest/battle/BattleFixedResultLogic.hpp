#pragma once
// The result fixed in a tutorial battle's data: ranked by the record's
// thresholds; every common reward of its group drops, whatever the rank,
// and no additional reward applies.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogicBase.hpp"
#include "vavuzav/common/data/quest/id/BattleFixedResultValues.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleFixedResultLogic final : public BattleResultLogicBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleFixedResultLogic";

  BattleFixedResultLogic(const id::BattleFixedResultValues& values, lang::Int enemyElement, lang::Int enemyLevel,
                         id::QuestIdGroupKind questIdGroupKind,
                         const master::runtime::ILogicAssetContainer& logicAssets);

  BattleResultLogicKind kind() const override { return this; }
  lang::Option<reward::QuestClearRewardLogic> rankSSClearReward() const override { return lang::None; }
  std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const override { return {}; }
  std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const override;
  lang::Int getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>& rank) const override;
  // The group's rewards, rare ones included, never with additional ones.
  reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;
  std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;

  id::BattleFixedResultValues values;
  lang::Int enemyElement;
  lang::Int enemyLevel;
  id::QuestIdGroupKind questIdGroupKind;

 private:
  reward::ScoreRewardGroupLogic group() const;
};

}  // namespace vavuzav::common::data::quest::battle
