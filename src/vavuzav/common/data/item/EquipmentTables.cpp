// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/item/EquipmentTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::EquipmentValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::EquipmentStatusValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::EquipmentCraftPointExchangeValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, EquipmentTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, EquipmentStatusTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, EquipmentCraftPointExchangeTable);
