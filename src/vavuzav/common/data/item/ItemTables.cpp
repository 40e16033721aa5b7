// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/item/ItemTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::ItemValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::ItemBonusSelectValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, ItemTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, ItemBonusSelectTable);
