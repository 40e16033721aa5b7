#pragma once
// The quest rank table: rank id -> the rank's name and enemy levels.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankValues.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::repository::model {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.repository.model", QuestRankTable, QuestRankValues,
                      "/quest/quest_rank", lang::Int);

}  // namespace vavuzav::common::data::quest::repository::model

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::repository::model::QuestRankValues);
