/*
 * Resolves one pickup schedule against the master tables, first the rows of its reward group, then
 * the elements of the enemies in its stage node's quests.
 */
#include "vavuzav/common/data/quest/reward/additional/PickupRewardTools.hpp"

#include <utility>

#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward::additional {

lang::Option<PickupRewardAndElements> PickupRewardTools::getRewardAndElementsFromMultiBossPickupSchedule(
    const BossBattleRepositoryForAdditionalReward::Schedule& schedule,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  // Leaves before any table is read, so a schedule without a group gives None even if its chapter
  // or node is absent from the quest table.
  if (schedule.bossBattleAdditionalScoreReward.isNone()) return lang::None;
  PickupRewardAndElements out;
  const lang::Int groupId = schedule.bossBattleAdditionalScoreReward.get().group_id.value;
  const auto& group = *logicAssets.getMasterTable<AdditionalRewardTable>()->get_data().get(groupId);
  // The rows are copied into the result, which the caller then owns apart from the table.
  for (const lang::Int index : group.rawKeys()) out.rewardValues.push_back(*group.get(index));

  const auto node = id::QuestMultipliedIdTools::splitWithoutStageNode(schedule.bossBattleStageNodeCompositeId);
  const auto& quests = *logicAssets.getMasterTable<normal::bossBattle::BossBattleQuestTable>()
                            ->get_data()
                            .get(node.first)
                            ->get(node.second);
  // The quest rows hold the recommended element, not the enemy's, so each is converted before it
  // is added. Adding the stored value directly would resolve element rewards against the wrong
  // side.
  for (const lang::Int questId : quests.rawKeys()) {
    out.elements.add(
        general::ElementKindTools::convertElementRecommendToEnemy(quests.get(questId)->battle_recommended_element)
            .value);
  }
  return lang::Some(std::move(out));
}

}  // namespace vavuzav::common::data::quest::reward::additional
