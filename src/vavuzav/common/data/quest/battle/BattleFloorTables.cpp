// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::battle::FieldDataValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::battle::FloorValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::battle::FieldValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::battle, FieldDataTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::battle, FloorTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::battle, FieldTable);
