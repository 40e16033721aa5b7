// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/tutorial/TriggeredTutorialTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::TriggeredTutorialSpecificConditionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::VideoDialogContentsValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, TriggeredTutorialSpecificConditionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, VideoDialogContentsTable);
