// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/tutorial/StartTutorialTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::StartTutorialStepValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::StartTutorialShortenedStepValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::ShortPrologueContentsValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, StartTutorialStepTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, StartTutorialShortenedStepTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tutorial, ShortPrologueContentsTable);
