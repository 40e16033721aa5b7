// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/player/PlayerTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerPartyValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerItemValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerCharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerCharacterManaNodeValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::player, PlayerTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::player, PlayerPartyTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::player, PlayerItemTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::player, PlayerCharacterTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::player, PlayerCharacterManaNodeTable);
