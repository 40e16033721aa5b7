#pragma once
// The tables the quest rules read of the tutorials: the tutorial quests,
// and the triggered tutorials' steps, whose scenarios the quest
// repository lists among all scenarios.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialValues.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::tutorial {

// tutorial quest id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", TutorialQuestTable, TutorialQuestValues,
                      "/tutorial/tutorial_quest", lang::Int);
// tutorial id -> step index (from 1) -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", TriggeredTutorialTable, TriggeredTutorialValues,
                      "/tutorial/triggered_tutorial", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::tutorial

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::TutorialQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::TriggeredTutorialValues);
