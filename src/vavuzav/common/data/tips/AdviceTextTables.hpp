/*
 * Declares two integer-keyed tables joined by group_id: a quest-group row ties a group to the
 * quests and play kind it fits, and a text row carries the group it belongs to.
 */
#pragma once
// The advice texts and the quest ranges that select their groups.
#include "lang/Int.hpp"
#include "vavuzav/common/data/tips/AdviceTextQuestGroupValues.hpp"
#include "vavuzav/common/data/tips/AdviceTextValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::tips {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tips", AdviceTextTable, AdviceTextValues, "/tips/advice_text", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tips", AdviceTextQuestGroupTable, AdviceTextQuestGroupValues,
                      "/tips/advice_text_quest_group", lang::Int);

}  // namespace vavuzav::common::data::tips

// Stands outside the namespace, hence the full type names; AdviceTextTables.cpp holds the matching
// instantiations.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tips::AdviceTextValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tips::AdviceTextQuestGroupValues);
