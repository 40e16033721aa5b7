/*
 * Answers reward questions about one battle from two sources. The SS reward id and the item counts
 * come straight from rewardValues, while the four list questions go through group() and so depend
 * on the enemy's element and level and on the quest id as well. Nothing is kept between calls, so
 * a change to the public fields shows in the next answer.
 */
#include "vavuzav/common/data/quest/battle/BattleNormalResultLogic.hpp"

#include <array>
#include <utility>

namespace vavuzav::common::data::quest::battle {

// The base is built before the members, so it has to read the row from the parameter: rewardValues
// does not exist yet at that point.
BattleNormalResultLogic::BattleNormalResultLogic(const BattleQuestValues& rewardValues_, lang::Int enemyElement_,
                                                 lang::Int enemyLevel_, id::QuestIdGroupKind questIdGroupKind_,
                                                 const master::runtime::ILogicAssetContainer& logicAssets_)
    : BattleResultLogicBase(BattleResultCommonValues::of(rewardValues_), logicAssets_),
      rewardValues(rewardValues_),
      enemyElement(enemyElement_),
      enemyLevel(enemyLevel_),
      questIdGroupKind(std::move(questIdGroupKind_)) {}

reward::ScoreRewardGroupLogic BattleNormalResultLogic::group() const {
  return {rewardValues.battle_score_reward_group_id, enemyElement, enemyLevel, questIdGroupKind, *logicAssets};
}

lang::Option<reward::QuestClearRewardLogic> BattleNormalResultLogic::rankSSClearReward() const {
  // A row without an SS reward id ends here, so no reward logic is built for an absent id.
  if (rewardValues.battle_rank_ss_reward_id.isNone()) return lang::None;
  return lang::Some(reward::QuestClearRewardLogic(rewardValues.battle_rank_ss_reward_id.get(), enemyElement,
                                                  reward::QuestRewardCategoryKind::FirstTimeSSRankReward,
                                                  *logicAssets));
}

std::vector<reward::RareScoreRewardGroupLogic> BattleNormalResultLogic::getRareScoreRewardGroups() const {
  return group().rareScoreRewardGroups;
}

std::vector<reward::CommonScoreRewardLogic> BattleNormalResultLogic::getCommonScoreRewards() const {
  return group().commonScoreRewards;
}

lang::Int BattleNormalResultLogic::getCommonScoreRewardCountByRank(
    const lang::Option<score::BattleClearRank>& rank) const {
  // The counts stand in rank order, from C for rank 1 to SS for rank 5, so rank 4 takes the S
  // count; another order would give wrong counts without any error.
  const std::array<lang::Int, 5> counts{rewardValues.battle_rank_c_item_count, rewardValues.battle_rank_b_item_count,
                                        rewardValues.battle_rank_a_item_count, rewardValues.battle_rank_s_item_count,
                                        rewardValues.battle_rank_ss_item_count};
  return BattleResultRules::commonScoreRewardCountByRank(rank, counts);
}

reward::ScoreRewardGroupLogic::Rewards BattleNormalResultLogic::getAllScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>& additional) const {
  return group().getAllScoreRewards(additional);
}

std::vector<reward::AdditionalRewardLogic> BattleNormalResultLogic::getAdditionalScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>& additional) const {
  return group().getAdditionalScoreRewards(additional);
}

}  // namespace vavuzav::common::data::quest::battle
