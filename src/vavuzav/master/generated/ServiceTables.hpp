#pragma once
// The tables the facade answers service questions from: the analytics
// events' tokens and the game systems' unlock rows.
#include <string>

#include "vavuzav/master/generated/AdjustEventValues.hpp"
#include "vavuzav/master/generated/GameSystemUnlockValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::master::generated {

// event key -> row
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", AdjustEventTable, AdjustEventValues, "/analytics/adjust_event",
                      std::string);
// game system name -> row
VZ_KEYED_MASTER_TABLE("vavuzav.master.generated", GameSystemUnlockTable, GameSystemUnlockValues,
                      "/game_system_unlock/game_system_unlock", std::string);

}  // namespace vavuzav::master::generated

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::AdjustEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::GameSystemUnlockValues);
