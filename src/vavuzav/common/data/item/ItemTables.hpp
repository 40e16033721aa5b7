#pragma once
// The item table (item id -> row, in table order; effects whose records are
// not described yet fail to read as placeholders do) and the bonus-choice
// table (select-bonus id -> row).
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/ItemBonusSelectValues.hpp"
#include "vavuzav/common/data/item/ItemValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"

namespace vavuzav::common::data::item {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ItemTable, ItemValues, "/item/item", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ItemBonusSelectTable, ItemBonusSelectValues,
                      "/item/item_bonus_select", std::string);

}  // namespace vavuzav::common::data::item

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::ItemValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::ItemBonusSelectValues);
