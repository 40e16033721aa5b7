/*
 * Finds an item's rows in the master tables once, when the object is made, and answers bonus
 * choices and availability from those rows without another lookup.
 */
#include "vavuzav/common/data/item/ItemLogic.hpp"

#include <utility>

#include "vavuzav/common/data/item/ItemTables.hpp"

namespace vavuzav::common::data::item {

ItemLogic::ItemLogic(master::generated::ItemId id,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id), logicAssets(std::move(assets)) {
  values = logicAssets->getMasterTable<ItemTable>()->get_data().get(id.value);
  // Must follow the assignment of values, which get_selectBonusId reads.
  const auto bonusId = get_selectBonusId();
  if (!bonusId.empty()) {
    itemBonusSelectValues = lang::Some(*logicAssets->getMasterTable<ItemBonusSelectTable>()->get_data().get(bonusId));
  }
}

std::vector<ItemBonusSelectItemRecord> ItemLogic::getSelectBonus() const {
  std::vector<ItemBonusSelectItemRecord> out;
  const auto* row = itemBonusSelectValues.getIf();
  if (!row) return out;
  for (const auto* column : {&row->bonus1_kind, &row->bonus2_kind, &row->bonus3_kind, &row->bonus4_kind,
                             &row->bonus5_kind, &row->bonus6_kind}) {
    // A column of another kind than Item is passed over, so positions in the result may differ
    // from column numbers.
    if (const auto* choice = column->getIf<ItemBonusSelectKind::Item>()) out.push_back(choice->value);
  }
  return out;
}

bool ItemLogic::isAvailable(time::AppTime t) const {
  // An end of 20.000 s still admits 20.900 s, as both are cut to 20 s.
  const double now = time::AppTime::toSecondsAccuracy(t).ms();
  return time::AppTime::toSecondsAccuracy(get_startTime()).ms() <= now &&
         now <= time::AppTime::toSecondsAccuracy(get_endTime()).ms();
}

}  // namespace vavuzav::common::data::item
