#pragma once
// The phase reward groups of ranking battles: group id -> phase key -> row,
// keys in stored order.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/PhaseQuestRewardValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::battle {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.battle", PhaseQuestRewardTable, PhaseQuestRewardValues,
                      "/reward/phase_quest_reward", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::quest::battle

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::battle::PhaseQuestRewardValues);
