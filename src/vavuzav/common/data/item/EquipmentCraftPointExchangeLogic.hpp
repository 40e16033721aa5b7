/*
 * Reads craft-point amounts by equipment rarity. The table is fetched once at construction, and
 * each query then takes one column of the rarity's row, so nothing is computed or cached per
 * rarity.
 */
#pragma once
// The craft points of each equipment rarity (8601 for a rarity the table
// lacks).
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/EquipmentTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item {

class EquipmentCraftPointExchangeLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.EquipmentCraftPointExchangeLogic";

  // The container is needed only during this call. The shared table pointer is what the object
  // keeps, so it holds no reference to the container afterwards.
  explicit EquipmentCraftPointExchangeLogic(const master::runtime::ILogicAssetContainer& logicAssets)
      : table(logicAssets.getMasterTable<EquipmentCraftPointExchangeTable>()) {}

  lang::Int getCraftPointForAwakening(lang::Int rarity) const {
    return table->get_data().get(rarity)->awakening_craft_point;
  }
  lang::Int getCraftPointByDissolving(lang::Int rarity) const {
    return table->get_data().get(rarity)->dissolving_craft_point;
  }
  lang::Int getCraftPointForRemove(lang::Int rarity) const {
    return table->get_data().get(rarity)->removing_ability_soul_craft_point;
  }

  std::shared_ptr<EquipmentCraftPointExchangeTable> table;
};

}  // namespace vavuzav::common::data::item
