/*
 * Ties category codes to their row type, so that QuestCategoryLogic can ask the asset container
 * for the table by type.
 */
#pragma once
// The quest category table.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::common {

// category code -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.common", QuestCategoryTable, QuestCategoryValues,
                      "/quest/quest_category", lang::Int);

}  // namespace vavuzav::common::data::quest::common

// Placed after the namespace closes, hence the fully qualified row type.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::common::QuestCategoryValues);
