// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/item/InstantItemTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::InstantItemOddsValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::ExecutableInstantItemValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::ExecutableInstantItemLevelValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::item::ExecutableInstantItemAtkCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::ObtainableInstantItemValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, InstantItemOddsTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, ExecutableInstantItemTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, ExecutableInstantItemLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, ExecutableInstantItemAtkCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::item, ObtainableInstantItemTable);
