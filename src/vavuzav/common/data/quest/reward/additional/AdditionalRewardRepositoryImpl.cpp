/*
 * Turns the collect-item events and boss-battle pickups running at a given time into keys of the
 * additional reward table. Both key lookups follow the same path: take what the injected
 * repository reports for the time, keep what covers the quest, gather the group ids, and let
 * keysOf expand them. getAdditionalRewardKeyByParam joins the two results. The item search goes
 * another way: it gets each pickup's reward rows and enemy elements from PickupRewardTools and
 * tests the rows with matches.
 */
#include "vavuzav/common/data/quest/reward/additional/AdditionalRewardRepositoryImpl.hpp"

#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"
#include "vavuzav/common/data/quest/reward/additional/PickupRewardTools.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward::additional {

namespace {

// The reward's kind decides what may match: an equipment reward fits only an equipment search with
// the same id, and past that branch the search has to be for an item. A reward that is neither
// Item nor Element gives false from there on.
bool matches(const QuestRewardKind& kind, const item::search::SearchItemKind& search, const ds::IntSet& elements,
             const master::runtime::ILogicAssetContainer& logicAssets) {
  using Search = item::search::SearchItemKind;
  if (const auto* equipment = kind.getIf<QuestRewardKind::Equipment>()) {
    const auto* wanted = search.getIf<Search::Equipment>();
    return wanted != nullptr && wanted->value.value == equipment->id;
  }
  const auto* wanted = search.getIf<Search::Item>();
  if (wanted == nullptr) return false;
  if (const auto* item = kind.getIf<QuestRewardKind::Item>()) return item->id == wanted->value.value;
  if (!kind.is<QuestRewardKind::Element>()) return false;
  // An element reward becomes a concrete item only together with an element, so the elements are
  // tried in turn. With elements 1 and 3 and a search for the item that 3 alone yields, 1 is
  // passed over and 3 gives true. An element that resolves to no item is skipped, and an empty set
  // gives false.
  for (const lang::Int element : elements.iterator()) {
    const auto itemId = QuestRewardKindTools::getItemId(kind, element, logicAssets);
    if (itemId.isSome() && itemId.get() == wanted->value.value) return true;
  }
  return false;
}

}  // namespace

// The parameter logicAssets_ has been moved from by the time the table is fetched, so the last
// initializer reads the member logicAssets instead. That works only while logicAssets is declared
// before additionalRewardTable, since members are initialised in declaration order.
AdditionalRewardRepositoryImpl::AdditionalRewardRepositoryImpl(
    std::shared_ptr<const CollectItemEventRepositoryForAdditionalReward> collectItemEvents,
    std::shared_ptr<const BossBattleRepositoryForAdditionalReward> bossBattles,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : collectItemEventRepository(std::move(collectItemEvents)),
      bossBattleRepository(std::move(bossBattles)),
      logicAssets(std::move(logicAssets_)),
      additionalRewardTable(logicAssets->getMasterTable<AdditionalRewardTable>()) {}

std::vector<AdditionalRewardKey> AdditionalRewardRepositoryImpl::getAdditionalRewardKeyByParam(
    const id::QuestIdGroupKind& quest, lang::Int enemyLevel, const time::AppTime& time) const {
  return flatten({getAdditionalRewardKeyByCollectItemEventByParam(quest, enemyLevel, time),
                  getAdditionalRewardKeyByBossBattleMultiPickupByParam(quest, time)});
}

std::vector<AdditionalRewardKey> AdditionalRewardRepositoryImpl::getAdditionalRewardKeyByCollectItemEventByParam(
    const id::QuestIdGroupKind& quest, lang::Int enemyLevel, const time::AppTime& time) const {
  // Ids are collected over all events and relations before the single keysOf call, so the keys
  // follow event order, then relation order, then the order in which a relation lists its groups.
  // Two matching relations that both name group 7 put it in the list twice.
  std::vector<lang::Int> groupIds;
  for (const auto& event : collectItemEventRepository->getAvailableCollectItemEvents(time)) {
    for (const auto& relation : event->getQuestRelationData()) {
      if (!id::QuestRangeReferenceIdKindTools::containsQuest(relation.questRangeKind, quest)) continue;
      for (const lang::Int g : relation.rewardRelationPeek->getAdditionalRewardGroupIdsByEnemyLevel(enemyLevel)) {
        groupIds.push_back(g);
      }
    }
  }
  return keysOf(groupIds);
}

std::vector<AdditionalRewardKey> AdditionalRewardRepositoryImpl::getAdditionalRewardKeyByBossBattleMultiPickupByParam(
    const id::QuestIdGroupKind& quest, const time::AppTime& time) const {
  // Read before the single-play test, so an error thrown by the repository reaches the caller for
  // a single-play quest too.
  const auto schedules = bossBattleRepository->getMultiPickupEventSchedulesWithinPeriod(time);
  // A pickup features the co-op battles of its node only.
  if (id::QuestIdGroupKindTools::isSinglePlayBossBattle(quest)) return {};
  std::vector<lang::Int> groupIds;
  for (const auto& schedule : schedules) {
    // An id of 3012 stands for chapter 3 and stage node 12. The range built from the pair names
    // just that chapter and node, its last part left None, and goes through the same containsQuest
    // test as the collect-item relations.
    const auto node = id::QuestMultipliedIdTools::splitWithoutStageNode(schedule.bossBattleStageNodeCompositeId);
    const lang::Option<id::QuestRangeReferenceIdKind> range = lang::Some(id::QuestRangeReferenceIdKind(
        id::QuestRangeReferenceIdKind::BossBattle{lang::Some(std::vector<lang::Int>{node.first}),
                                                  lang::Some(std::vector<lang::Int>{node.second}), lang::None}));
    if (!id::QuestRangeReferenceIdKindTools::containsQuest(range, quest)) continue;
    // A schedule can feature the node without adding a group; it then contributes no key.
    if (schedule.bossBattleAdditionalScoreReward.isSome()) {
      groupIds.push_back(schedule.bossBattleAdditionalScoreReward.get().group_id.value);
    }
  }
  return keysOf(groupIds);
}

bool AdditionalRewardRepositoryImpl::existsBossBattleMultiPickupEventScheduleBySearchItemKind(
    const item::search::SearchItemKind& search, const time::AppTime& time) const {
  // Stops at the first match, so the tables are not consulted for the schedules after it.
  for (const auto& schedule : bossBattleRepository->getMultiPickupEventSchedulesWithinPeriod(time)) {
    const auto rewards = PickupRewardTools::getRewardAndElementsFromMultiBossPickupSchedule(schedule, *logicAssets);
    if (rewards.isNone()) continue;
    for (const auto& row : rewards.get().rewardValues) {
      if (matches(row.kind, search, rewards.get().elements, *logicAssets)) return true;
    }
  }
  return false;
}

std::vector<AdditionalRewardKey> AdditionalRewardRepositoryImpl::flatten(
    const std::vector<std::vector<AdditionalRewardKey>>& lists) {
  std::vector<AdditionalRewardKey> out;
  for (const auto& list : lists) out.insert(out.end(), list.begin(), list.end());
  return out;
}

// If group 7 has the indices 1 and 2 and group 9 the index 1, the list {7, 9} gives (7,1), (7,2),
// (9,1). An empty list gives no keys and touches no table row.
std::vector<AdditionalRewardKey> AdditionalRewardRepositoryImpl::keysOf(const std::vector<lang::Int>& groupIds) const {
  std::vector<AdditionalRewardKey> out;
  for (const lang::Int groupId : groupIds) {
    const auto& group = *additionalRewardTable->get_data().get(groupId);
    for (const lang::Int index : group.rawKeys()) {
      AdditionalRewardKey key;
      key.group_id.value = groupId;
      key.index_.value = index;
      out.push_back(key);
    }
  }
  return out;
}

}  // namespace vavuzav::common::data::quest::reward::additional
