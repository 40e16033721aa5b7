#pragma once
// One reward relation of a collect-item event: its brackets of additional
// reward groups by minimum enemy level. Brackets are cumulative: an enemy
// of level 30 under minimums 1, 20 and 40 gets the groups of 1 and 20.
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationPeek.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::collectItem {

class CollectItemEventRewardRelationLogic final : public CollectItemEventRewardRelationPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.collectItem.CollectItemEventRewardRelationLogic";
  using LevelMap = std::remove_cvref_t<decltype(std::declval<CollectItemEventRewardRelationTable&>().get_data().get(
      lang::Int{}))>;

  // 8601 for a relation id without rows.
  CollectItemEventRewardRelationLogic(lang::Int id,
                                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::vector<lang::Int> getAdditionalRewardGroupIdsByEnemyLevel(lang::Int enemyLevel) const override;

  const lang::Int id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const LevelMap enemyLevelMinValues;
};

}  // namespace vavuzav::common::data::collectItem
