// The cells of the rows of the main chapters' tables, instantiated here alone
// (the ex chapters' in SingleQuestTablesEx.cpp: each half takes about as long).
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainChapterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainStageNodeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainStageNodePositionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainQuestValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, MainChapterTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, MainStageNodeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, MainStageNodePositionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, MainQuestTable);
