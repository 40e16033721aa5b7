#pragma once
// The score bonus table, keyed by bonus id.
#include <string>

#include "vavuzav/common/data/battle/score/ScoreBonusValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::score {

// bonus id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.score", ScoreBonusTable, data::battle::score::ScoreBonusValues,
                      "/score/score_bonus", std::string);

}  // namespace vavuzav::common::data::quest::score

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::score::ScoreBonusValues);
