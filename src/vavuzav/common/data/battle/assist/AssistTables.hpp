#pragma once
// The assist gimmick table.
#include <string>

#include "vavuzav/master/generated/AssistYakumonoValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::assist {

// assist character id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.assist", AssistYakumonoTable, master::generated::AssistYakumonoValues, "/battle/assist/assist_yakumono",
                      std::string);

}  // namespace vavuzav::common::data::battle::assist
