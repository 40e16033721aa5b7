// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::TutorialQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::TriggeredTutorialValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, TutorialQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, TriggeredTutorialTable);
