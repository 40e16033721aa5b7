// The cells of the block rows, instantiated here alone (the level and state
// rows are the enemies', whose cells BossTables.cpp instantiates).
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::BreakableBlockValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono::breakableBlock, BreakableBlockTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono::breakableBlock, BreakableBlockLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono::breakableBlock, BreakableBlockStateTable);
