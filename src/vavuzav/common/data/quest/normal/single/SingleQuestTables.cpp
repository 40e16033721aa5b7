// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainChapterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExChapterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainStageNodeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExStageNodeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainStageNodePositionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExStageNodePositionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::MainQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::normal::single::ExQuestValues);
