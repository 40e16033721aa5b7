#pragma once
// The item table: item id -> row, in table order. Effects whose records are
// not described yet fail to read as placeholders do.
#include "lang/Int.hpp"
#include "vavuzav/common/data/item/ItemValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"

namespace vavuzav::common::data::item {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ItemTable, ItemValues, "/item/item", lang::Int);

}  // namespace vavuzav::common::data::item
