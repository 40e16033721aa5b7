#pragma once
// The result of a ranking battle: no clear rank; its rewards come from one
// row of its phase reward group, the row of the largest phase key above 0
// and below the phase (any key below 2,147,483,647 without a phase). The
// row and its score reward group are chosen when made; without a row every
// reward and count is 0 and the lists are empty.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleRewardColumns.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::battle {

class BattlePhaseResultLogic final : public BattleResultLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattlePhaseResultLogic";

  // A phase reward group id missing from the table is 8601 here.
  BattlePhaseResultLogic(const lang::Option<lang::Int>& phase, const BattleQuestValues& values, lang::Int enemyElement,
                         lang::Int enemyLevel, id::QuestIdGroupKind questIdGroupKind,
                         const master::runtime::ILogicAssetContainer& logicAssets);

  // Choose the phase row again from phase, then build its group again.
  void resetPhaseRewards();
  void resetScoreRewardGroup();

  BattleResultLogicKind kind() const override { return this; }
  std::vector<double> scoreRankThresholds() const override { return {}; }
  lang::Int rewardPlayerRankPoint() const override;
  lang::Int rewardExperience() const override;
  lang::Int rewardPooledExperience() const override;
  lang::Int rewardMana() const override;
  lang::Option<reward::QuestClearRewardLogic> rankSSClearReward() const override { return lang::None; }
  std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const override {
    return scoreRewardGroup.rareScoreRewardGroups;
  }
  std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const override {
    return scoreRewardGroup.commonScoreRewards;
  }
  lang::Int getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>&) const override;
  lang::Option<score::BattleClearRank> getClearRankByScore(score::Score) const override { return lang::None; }
  reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override {
    return scoreRewardGroup.getAllScoreRewards(additional);
  }
  std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override {
    return scoreRewardGroup.getAdditionalScoreRewards(additional);
  }

  lang::Option<lang::Int> phase;
  BattleQuestValues values;
  lang::Int enemyElement;
  lang::Int enemyLevel;
  id::QuestIdGroupKind questIdGroupKind;
  const master::runtime::ILogicAssetContainer* logicAssets;
  lang::Option<BattleRewardColumns> phaseRewards;
  reward::ScoreRewardGroupLogic scoreRewardGroup;
};

}  // namespace vavuzav::common::data::quest::battle
