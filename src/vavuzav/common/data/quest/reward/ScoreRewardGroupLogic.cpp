/*
 * Reads a score reward group into two sorted lists, common rewards and rare groups, and merges
 * them on request with the additional rewards of running events. The sorting in the constructor
 * comes first for a reason: merging keeps the first of several matching rewards, so the order
 * decides which one survives. Additional rewards are fetched anew on each call, because they
 * depend on the time in the context. The enemy element stored here is used both to make the
 * rewards and to compare items with element rewards.
 */
#include "vavuzav/common/data/quest/reward/ScoreRewardGroupLogic.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/quest/reward/AdditionalRewardRepository.hpp"
#include "vavuzav/common/data/quest/reward/ProbabilityOrder.hpp"
#include "vavuzav/common/data/quest/reward/RewardResolver.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

namespace {

// A three-way comparison made from less-than alone, where two values count as equal if neither is
// less. A NaN would thus equal every number, which is why rare probabilities go through
// byProbabilityHighestFirst instead.
template <class A>
lang::Int order(const A& a, const A& b) {
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

}  // namespace

ScoreRewardGroupLogic::ScoreRewardGroupLogic(
    const lang::Option<master::generated::ScoreRewardGroupId>& scoreRewardGroupId_, lang::Int enemyElement_,
    lang::Int enemyLevel_, id::QuestIdGroupKind questIdGroupKind_,
    const master::runtime::ILogicAssetContainer& logicAssets_)
    : scoreRewardGroupId(scoreRewardGroupId_),
      enemyElement(enemyElement_),
      enemyLevel(enemyLevel_),
      questIdGroupKind(std::move(questIdGroupKind_)),
      logicAssets(&logicAssets_) {
  // The members set above are enough for additional rewards, so those can still be fetched without
  // a group.
  if (scoreRewardGroupId_.isNone()) return;
  const lang::Int groupId = scoreRewardGroupId_.get().value;
  const auto table = logicAssets_.getMasterTable<ScoreRewardTable>();
  const auto& group = table->get_data().get(groupId);
  for (const lang::Int index : group->rawKeys()) {
    // The lottery kind decides what a row means: a common row is itself a reward, while a rare row
    // points to a whole group in another table and gives the probability of that group dropping.
    const auto& lottery = group->get(index)->lottery;
    if (lottery.is<QuestRewardLotteryKind::Common>()) {
      ScoreRewardKey key;
      key.group_id.value = groupId;
      key.index_.value = index;
      commonScoreRewards.emplace_back(key, enemyElement_, logicAssets_);
    } else {
      // Anything that is not common is taken as rare, so a new lottery kind would need a branch of
      // its own before this one.
      const auto& rare = lottery.as<QuestRewardLotteryKind::Rare>();
      rareScoreRewardGroups.emplace_back(rare.rare_group_string_id, enemyElement_, rare.rare_drop_probability,
                                         logicAssets_);
    }
  }
  std::stable_sort(commonScoreRewards.begin(), commonScoreRewards.end(),
                   [](const auto& a, const auto& b) { return sortCommonRewards(a, b) < 0; });
  std::stable_sort(rareScoreRewardGroups.begin(), rareScoreRewardGroups.end(),
                   [](const auto& a, const auto& b) { return sortRareRewardGroups(a, b) < 0; });
}

lang::Int ScoreRewardGroupLogic::sortCommonRewards(const CommonScoreRewardLogic& a, const CommonScoreRewardLogic& b) {
  // The arguments are swapped to put the heavier reward first: with weights 30 for a and 10 for b,
  // order(10, 30) gives -1, so a leads.
  if (const lang::Int byWeight = order(b.get_weight(), a.get_weight()); byWeight != 0) return byWeight;
  return order(a.key.index_.value, b.key.index_.value);
}

lang::Int ScoreRewardGroupLogic::sortRareRewardGroups(const RareScoreRewardGroupLogic& a,
                                                      const RareScoreRewardGroupLogic& b) {
  if (const lang::Int byProbability = byProbabilityHighestFirst(a.dropProbability, b.dropProbability);
      byProbability != 0) {
    return byProbability;
  }
  return order(a.groupId, b.groupId);
}

// Additional rewards can come from several groups, so an index alone would not settle a tie in
// weight; the group id is compared before it.
lang::Int ScoreRewardGroupLogic::sortAdditionalRewards(const AdditionalRewardLogic& a, const AdditionalRewardLogic& b) {
  if (const lang::Int byWeight = order(b.get_weight(), a.get_weight()); byWeight != 0) return byWeight;
  if (const lang::Int byGroup = order(a.key.group_id.value, b.key.group_id.value); byGroup != 0) return byGroup;
  return order(a.key.index_.value, b.key.index_.value);
}

std::vector<AdditionalRewardLogic> ScoreRewardGroupLogic::getAdditionalScoreRewards(
    const lang::Option<AdditionalRewardContext>& additional) const {
  std::vector<AdditionalRewardLogic> rewards;
  if (additional.isNone()) return rewards;
  const AdditionalRewardContext& context = additional.get();
  // The quest group kind, the enemy level and the time choose the keys; the enemy element is not
  // part of the choice and is only handed to the rewards made from them.
  for (const auto& key : context.additionalRewardRepository->getAdditionalRewardKeyByParam(
           questIdGroupKind, enemyLevel, context.timeToDecideReward)) {
    rewards.emplace_back(key, enemyElement, *logicAssets);
  }
  std::stable_sort(rewards.begin(), rewards.end(),
                   [](const auto& a, const auto& b) { return sortAdditionalRewards(a, b) < 0; });
  return rewards;
}

ScoreRewardGroupLogic::Rewards ScoreRewardGroupLogic::getAllScoreRewards(
    const lang::Option<AdditionalRewardContext>& additional) const {
  Rewards scoreRewards;
  // As the list is sorted, the heaviest of several matching common rewards is the one kept.
  for (const auto& common : commonScoreRewards) {
    if (!doesRewardExistsInArray(scoreRewards, common)) {
      scoreRewards.push_back(std::make_shared<const CommonScoreRewardLogic>(common));
    }
  }
  // A rare reward is checked against the common rewards too, so one that matches a common reward
  // is left out even if its number differs.
  for (const auto& group : rareScoreRewardGroups) {
    for (const auto& rare : group.rewards) {
      if (!doesRewardExistsInArray(scoreRewards, rare)) {
        scoreRewards.push_back(std::make_shared<const RareScoreRewardLogic>(rare));
      }
    }
  }
  // Collected in a list of its own so that the score rewards do not hide them. If item 5 is a
  // common reward and also appears twice among the additional ones, the result holds it twice:
  // once as common, and once as the heavier additional reward.
  Rewards additionalRewards;
  for (auto& reward : getAdditionalScoreRewards(additional)) {
    if (!doesRewardExistsInArray(additionalRewards, reward)) {
      additionalRewards.push_back(std::make_shared<const AdditionalRewardLogic>(std::move(reward)));
    }
  }
  for (auto& reward : additionalRewards) scoreRewards.push_back(std::move(reward));
  return scoreRewards;
}

// The kind of the given reward is fetched once, then compared with the listed ones until the first
// match. An empty list gives false.
bool ScoreRewardGroupLogic::doesRewardExistsInArray(const Rewards& list, const MainRewardLogic& reward) const {
  const QuestRewardKind kind = reward.get_kind();
  return std::any_of(list.begin(), list.end(), [&](const auto& listed) { return matches(kind, listed->get_kind()); });
}

// Compares what two rewards give and ignores their numbers. If map 7 gives item 40 for the stored
// enemy element, an element reward of map 7 matches item 40 whichever side it is on. The element
// map is read only for such a mixed pair.
bool ScoreRewardGroupLogic::matches(const QuestRewardKind& a, const QuestRewardKind& b) const {
  const auto itemOfMap = [&](lang::Int mapId) {
    return RewardResolver::getItemIdFromElement(enemyElement, mapId, *logicAssets);
  };
  if (const auto* item = a.getIf<QuestRewardKind::Item>()) {
    if (const auto* other = b.getIf<QuestRewardKind::Item>()) return other->id == item->id;
    if (const auto* element = b.getIf<QuestRewardKind::Element>()) return itemOfMap(element->elementMapId) == item->id;
    return false;
  }
  if (const auto* element = a.getIf<QuestRewardKind::Element>()) {
    // Two element rewards are compared by map id, without looking up their items.
    if (const auto* other = b.getIf<QuestRewardKind::Element>()) return other->elementMapId == element->elementMapId;
    if (const auto* item = b.getIf<QuestRewardKind::Item>()) return itemOfMap(element->elementMapId) == item->id;
    return false;
  }
  // Ids are compared only within one kind, so equipment 5 does not match item 5 or character 5.
  if (const auto* equipment = a.getIf<QuestRewardKind::Equipment>()) {
    const auto* other = b.getIf<QuestRewardKind::Equipment>();
    return other != nullptr && other->id == equipment->id;
  }
  if (const auto* character = a.getIf<QuestRewardKind::Character>()) {
    const auto* other = b.getIf<QuestRewardKind::Character>();
    return other != nullptr && other->id == character->id;
  }
  // Stone, mana and pooled experience: any other of the same kind.
  return a.index() == b.index();
}

}  // namespace vavuzav::common::data::quest::reward
