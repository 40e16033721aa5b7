// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/player/PlayerTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerPartyValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerItemValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerCharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::player::PlayerCharacterManaNodeValues);
