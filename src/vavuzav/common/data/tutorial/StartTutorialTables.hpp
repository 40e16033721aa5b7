#pragma once
// The steps of the first-run tutorial, full and shortened, and the items of
// the short prologue.
#include "lang/Int.hpp"
#include "vavuzav/common/data/tutorial/ShortPrologueContentsValues.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialShortenedStepValues.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialStepValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::tutorial {

// step index -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", StartTutorialStepTable, StartTutorialStepValues,
                      "/tutorial/start_tutorial_step", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", StartTutorialShortenedStepTable,
                      StartTutorialShortenedStepValues, "/tutorial/start_tutorial_shortened_step", lang::Int);
// item id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", ShortPrologueContentsTable, ShortPrologueContentsValues,
                      "/tutorial/short_prologue_contents", lang::Int);

}  // namespace vavuzav::common::data::tutorial

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::StartTutorialStepValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::StartTutorialShortenedStepValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::ShortPrologueContentsValues);
