/*
 * Declares the equipment master tables by macro, each binding a row type to its data path and key
 * types. The number of key types sets the nesting of the lookups.
 */
#pragma once
// The equipment tables: equipment id -> row; equipment id -> level -> the
// status curve's key row; rarity -> craft points.
#include "lang/Int.hpp"
#include "vavuzav/common/data/item/EquipmentCraftPointExchangeValues.hpp"
#include "vavuzav/common/data/item/EquipmentStatusValues.hpp"
#include "vavuzav/common/data/item/EquipmentValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::item {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", EquipmentTable, EquipmentValues, "/item/equipment", lang::Int);
// Two keys: a lookup by equipment id yields the map of its levels, not a row, and
// EquipmentStatusLogic keeps that inner map.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", EquipmentStatusTable, EquipmentStatusValues, "/item/equipment_status",
                      lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.item", EquipmentCraftPointExchangeTable, EquipmentCraftPointExchangeValues,
                      "/item/equipment_craft_point_exchange", lang::Int);

}  // namespace vavuzav::common::data::item

// Each row type listed here has its matching VZ_MASTER_ROW_CELLS line in EquipmentTables.cpp; a
// new row type needs both.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::EquipmentValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::EquipmentStatusValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::item::EquipmentCraftPointExchangeValues);
