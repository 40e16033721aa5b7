// The cells of the rows of the breakable blocks' tables (the blocks, their
// levels and their states), instantiated here alone, apart from the other
// field gimmick tables (YakumonoTables.cpp). The level and state rows are the
// enemies' (BossTables.cpp instantiates their cells).
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::BreakableBlockValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, BreakableBlockTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, BreakableBlockLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, BreakableBlockStateTable);
