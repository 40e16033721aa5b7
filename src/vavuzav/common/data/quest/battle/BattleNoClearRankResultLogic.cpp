/*
 * Answers the reward list questions of a battle without clear ranks by forwarding them to a score
 * reward group. Each method makes that group through group(), takes one list from it and lets it
 * go, so the returned lists are the caller's own.
 */
#include "vavuzav/common/data/quest/battle/BattleNoClearRankResultLogic.hpp"

#include <utility>

namespace vavuzav::common::data::quest::battle {

// The asset container is kept by address, not copied: it must outlive this object, since group()
// reads through the pointer at each call.
BattleNoClearRankResultLogic::BattleNoClearRankResultLogic(const BattleRewardColumns& values_, lang::Int enemyElement_,
                                                           lang::Int enemyLevel_,
                                                           id::QuestIdGroupKind questIdGroupKind_,
                                                           const master::runtime::ILogicAssetContainer& logicAssets_)
    : values(values_),
      enemyElement(enemyElement_),
      enemyLevel(enemyLevel_),
      questIdGroupKind(std::move(questIdGroupKind_)),
      logicAssets(&logicAssets_) {}

reward::ScoreRewardGroupLogic BattleNoClearRankResultLogic::group() const {
  return {values.rewardGroupId, enemyElement, enemyLevel, questIdGroupKind, *logicAssets};
}

std::vector<reward::RareScoreRewardGroupLogic> BattleNoClearRankResultLogic::getRareScoreRewardGroups() const {
  return group().rareScoreRewardGroups;
}

std::vector<reward::CommonScoreRewardLogic> BattleNoClearRankResultLogic::getCommonScoreRewards() const {
  return group().commonScoreRewards;
}

// Unlike in the fixed result of a tutorial battle, the additional context is handed on, so
// additional rewards can take part here.
reward::ScoreRewardGroupLogic::Rewards BattleNoClearRankResultLogic::getAllScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>& additional) const {
  return group().getAllScoreRewards(additional);
}

std::vector<reward::AdditionalRewardLogic> BattleNoClearRankResultLogic::getAdditionalScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>& additional) const {
  return group().getAdditionalScoreRewards(additional);
}

}  // namespace vavuzav::common::data::quest::battle
