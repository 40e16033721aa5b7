#pragma once
// The tables describing scripted players, each keyed first by the scripted
// player's id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/player/PlayerCharacterManaNodeValues.hpp"
#include "vavuzav/common/data/player/PlayerCharacterValues.hpp"
#include "vavuzav/common/data/player/PlayerItemValues.hpp"
#include "vavuzav/common/data/player/PlayerPartyValues.hpp"
#include "vavuzav/common/data/player/PlayerValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::player {

// player -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.player", PlayerTable, PlayerValues, "/player/player", lang::Int);
// player -> rows, in table order
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.player", PlayerPartyTable, master::runtime::RowsOf<PlayerPartyValues>,
                      "/player/player_party", lang::Int);
// player -> item id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.player", PlayerItemTable, PlayerItemValues, "/player/player_item", lang::Int,
                      lang::Int);
// player -> character id -> row, in table order
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.player", PlayerCharacterTable, PlayerCharacterValues,
                      "/player/player_character", lang::Int, lang::Int);
// player -> character id -> group -> rows
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.player", PlayerCharacterManaNodeTable,
                      master::runtime::RowsOf<PlayerCharacterManaNodeValues>, "/player/player_character_mana_node",
                      lang::Int, lang::Int, std::string);

}  // namespace vavuzav::common::data::player

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerPartyValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerItemValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerCharacterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::player::PlayerCharacterManaNodeValues);
