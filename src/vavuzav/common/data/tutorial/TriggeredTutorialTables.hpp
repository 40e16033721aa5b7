#pragma once
// The named conditions scenes report and the pages of the video dialogs.
#include <string>

#include "vavuzav/common/data/tutorial/TriggeredTutorialSpecificConditionValues.hpp"
#include "vavuzav/common/data/tutorial/VideoDialogContentsValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::tutorial {

// condition id -> row (only the keys are read)
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", TriggeredTutorialSpecificConditionTable,
                      TriggeredTutorialSpecificConditionValues, "/tutorial/triggered_tutorial_specific_condition",
                      std::string);
// contents id -> its pages in showing order
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", VideoDialogContentsTable,
                      master::runtime::RowsOf<VideoDialogContentsValues>, "/tutorial/video_dialog_contents",
                      std::string);

}  // namespace vavuzav::common::data::tutorial

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::TriggeredTutorialSpecificConditionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::VideoDialogContentsValues);
