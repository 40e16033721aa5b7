/*
 * Resolves a relation id to its map of minimum level to reward row once, at construction, then
 * answers each level query by walking the sorted minimums.
 */
#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationLogic.hpp"

#include <algorithm>
#include <utility>

namespace vavuzav::common::data::collectItem {

CollectItemEventRewardRelationLogic::CollectItemEventRewardRelationLogic(
    lang::Int id_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : id(id_),
      logicAssets(std::move(logicAssets_)),
      enemyLevelMinValues(logicAssets->getMasterTable<CollectItemEventRewardRelationTable>()->get_data().get(id_)) {}

std::vector<lang::Int> CollectItemEventRewardRelationLogic::getAdditionalRewardGroupIdsByEnemyLevel(
    lang::Int enemyLevel) const {
  // The early exit below relies on ascending order, which the table's keys do not promise.
  std::vector<lang::Int> minimums = enemyLevelMinValues->keys();
  std::sort(minimums.begin(), minimums.end());
  std::vector<lang::Int> groups;
  for (const lang::Int minimum : minimums) {
    // An enemy below the lowest minimum gets an empty list. A group id named by two reached
    // brackets appears twice.
    if (minimum > enemyLevel) break;
    groups.push_back(enemyLevelMinValues->get(minimum)->reward_group_id);
  }
  return groups;
}

}  // namespace vavuzav::common::data::collectItem
