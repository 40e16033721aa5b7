/*
 * Ties each instant item row type to its table path and key types, so that a row is found by its
 * text id, or in the attack curve table by curve id and then level. The tables are declared inside
 * the namespace, while the row cells are declared after it under their full names.
 * InstantItemTables.cpp holds the matching definitions, so a table added here needs its two lines
 * there as well.
 */
#pragma once
// The instant item tables.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/ExecutableInstantItemAtkCurveValues.hpp"
#include "vavuzav/common/data/item/ExecutableInstantItemLevelValues.hpp"
#include "vavuzav/common/data/item/ExecutableInstantItemValues.hpp"
#include "vavuzav/common/data/item/InstantItemOddsValues.hpp"
#include "vavuzav/master/generated/ObtainableInstantItemValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::item {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", InstantItemOddsTable, InstantItemOddsValues,
                      "/battle/item/instant_item_odds", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ExecutableInstantItemTable, ExecutableInstantItemValues,
                      "/battle/item/executable_instant_item", std::string);
// Keyed by one text id although the rows hold level values; a level is not part of the key here,
// as it is in the curve table.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ExecutableInstantItemLevelTable, ExecutableInstantItemLevelValues,
                      "/battle/item/executable_instant_item_level", std::string);
// curve id -> level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ExecutableInstantItemAtkCurveTable,
                      ExecutableInstantItemAtkCurveValues, "/battle/item/executable_instant_item_atk_curve",
                      std::string, lang::Int);
// The row type comes from master::generated, unlike the other four, so its cells are named under
// that namespace below.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", ObtainableInstantItemTable,
                      master::generated::ObtainableInstantItemValues, "/battle/item/obtainable_instant_item",
                      std::string);

}  // namespace vavuzav::common::data::item

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::InstantItemOddsValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::ExecutableInstantItemValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::ExecutableInstantItemLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::ExecutableInstantItemAtkCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::ObtainableInstantItemValues);
