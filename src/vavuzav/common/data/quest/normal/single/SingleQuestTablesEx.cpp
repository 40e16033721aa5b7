// The cells of the rows of the ex chapters' tables, instantiated here alone.
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExChapterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExStageNodeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExStageNodePositionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExQuestValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, ExChapterTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, ExStageNodeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, ExStageNodePositionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::normal::single, ExQuestTable);
