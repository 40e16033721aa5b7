/*
 * Declares the practice quest table, keyed by a single id, from which PracticeQuestLogic takes its
 * row.
 */
#pragma once
// The practice quest table.
#include "vavuzav/common/data/quest/practice/PracticeQuestValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"

namespace vavuzav::common::data::quest::practice {

// practice quest id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.practice", PracticeQuestTable, PracticeQuestValues,
                      "/quest/practice/practice_quest", lang::Int);

}  // namespace vavuzav::common::data::quest::practice

// Matched by the VZ_MASTER_ROW_CELLS in PracticeQuestTables.cpp, so files including this header do
// not instantiate the cells again.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::practice::PracticeQuestValues);
