// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/tutorial/StartTutorialTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::StartTutorialStepValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::StartTutorialShortenedStepValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tutorial::ShortPrologueContentsValues);
