#pragma once
// The battle BGM groups a floor may name.
#include <string>

#include "vavuzav/common/data/battle/asset/BattleBgmGroupValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::asset {

// group id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.asset", BattleBgmGroupTable, BattleBgmGroupValues,
                      "/battle/asset/battle_bgm_group", std::string);

}  // namespace vavuzav::common::data::battle::asset

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::asset::BattleBgmGroupValues);
