// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/asset/BattleBgmGroupTable.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::asset::BattleBgmGroupValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::asset, BattleBgmGroupTable);
