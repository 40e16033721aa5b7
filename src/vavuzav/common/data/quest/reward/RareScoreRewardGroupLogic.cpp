/*
 * Builds the rewards of one rare group by walking the index keys of its table rows, making a
 * reward for each, then sorting them. The group's own drop probability is handed in by the caller
 * and plays no part in this sort, which uses the probabilities of the rows.
 */
#include "vavuzav/common/data/quest/reward/RareScoreRewardGroupLogic.hpp"

#include <algorithm>

#include "vavuzav/common/data/quest/reward/ProbabilityOrder.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

RareScoreRewardGroupLogic::RareScoreRewardGroupLogic(lang::Int groupId_, lang::Int questElement,
                                                     double dropProbability_,
                                                     const master::runtime::ILogicAssetContainer& logicAssets_)
    : groupId(groupId_), dropProbability(dropProbability_), logicAssets(&logicAssets_) {
  const auto table = logicAssets_.getMasterTable<RareScoreRewardTable>();
  const auto& group = table->get_data().get(groupId_);
  // The index is passed on as part of a key, and the reward's constructor reads the row again
  // through it.
  for (const lang::Int index : group->rawKeys()) {
    RareScoreRewardKey key;
    key.group_id.value = groupId_;
    key.index_.value = index;
    rewards.emplace_back(key, questElement, logicAssets_);
  }
  // The sort needs a strict "comes before", so only a negative result of the three-way comparison
  // counts as true.
  std::stable_sort(rewards.begin(), rewards.end(),
                   [](const RareScoreRewardLogic& a, const RareScoreRewardLogic& b) { return sortRewards(a, b) < 0; });
}

// Rows with index 1 at 0.2, index 3 at 0.5 and index 2 at 0.5 end up as 2, 3, 1. The index decides
// ties, so the result does not depend on the order of the table's keys.
lang::Int RareScoreRewardGroupLogic::sortRewards(const RareScoreRewardLogic& a, const RareScoreRewardLogic& b) {
  if (const lang::Int byProbability = byProbabilityHighestFirst(a.get_probability(), b.get_probability());
      byProbability != 0) {
    return byProbability;
  }
  if (a.key.index_.value < b.key.index_.value) return -1;
  if (a.key.index_.value > b.key.index_.value) return 1;
  return 0;
}

}  // namespace vavuzav::common::data::quest::reward
