#pragma once
// The tables a character group id is checked against: race ids and
// character tag ids (only whether a key exists is read).
#include <string>

#include "vavuzav/common/data/ability/CharacterTagValues.hpp"
#include "vavuzav/common/data/ability/RaceValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::ability {

// race id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability", RaceTable, RaceValues, "/character/race", std::string);
// character tag id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability", CharacterTagTable, CharacterTagValues, "/character/character_tag",
                      std::string);

}  // namespace vavuzav::common::data::ability

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::RaceValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::CharacterTagValues);
