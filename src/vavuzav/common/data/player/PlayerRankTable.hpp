#pragma once
// The player rank table: rank -> row, in table order.
#include "lang/Int.hpp"
#include "vavuzav/common/data/player/PlayerRankValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::player {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.player", PlayerRankTable, PlayerRankValues, "/player/player_rank",
                      lang::Int);

}  // namespace vavuzav::common::data::player

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerRankValues);
