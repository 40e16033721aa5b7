#include "vavuzav/common/data/quest/battle/BattleFixedResultLogic.hpp"

#include <utility>

namespace vavuzav::common::data::quest::battle {

BattleFixedResultLogic::BattleFixedResultLogic(const id::BattleFixedResultValues& values_, lang::Int enemyElement_,
                                               lang::Int enemyLevel_, id::QuestIdGroupKind questIdGroupKind_,
                                               const master::runtime::ILogicAssetContainer& logicAssets_)
    : BattleResultLogicBase(BattleResultCommonValues::of(values_), logicAssets_),
      values(values_),
      enemyElement(enemyElement_),
      enemyLevel(enemyLevel_),
      questIdGroupKind(std::move(questIdGroupKind_)) {}

reward::ScoreRewardGroupLogic BattleFixedResultLogic::group() const {
  return {values.battle_fixed_reward_group_id, enemyElement, enemyLevel, questIdGroupKind, *logicAssets};
}

std::vector<reward::CommonScoreRewardLogic> BattleFixedResultLogic::getCommonScoreRewards() const {
  return group().commonScoreRewards;
}

lang::Int BattleFixedResultLogic::getCommonScoreRewardCountByRank(const lang::Option<score::BattleClearRank>&) const {
  return static_cast<lang::Int>(group().commonScoreRewards.size());
}

reward::ScoreRewardGroupLogic::Rewards BattleFixedResultLogic::getAllScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>&) const {
  return group().getAllScoreRewards(lang::None);
}

std::vector<reward::AdditionalRewardLogic> BattleFixedResultLogic::getAdditionalScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>&) const {
  return {};
}

}  // namespace vavuzav::common::data::quest::battle
