#pragma once
// The sound effects of every character's join movie: character id ->
// integer key -> the rows under that key in table order, each naming one
// sound. A character without sounds has no entry.
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/joinMovie/CharacterGachaSoundValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::common::data::character::joinMovie {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.character.joinMovie", CharacterGachaSoundTable,
                      master::runtime::RowsOf<CharacterGachaSoundValues>, "/character/character_gacha_sound", lang::Int,
                      lang::Int);

// The rows under one key of a character's entry.
using CharacterGachaSoundRows = std::shared_ptr<const std::vector<CharacterGachaSoundValues>>;
// One character's entry: integer key -> rows.
using CharacterGachaSounds = master::runtime::MasterMap<lang::Int, CharacterGachaSoundRows>;

}  // namespace vavuzav::common::data::character::joinMovie

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::character::joinMovie::CharacterGachaSoundValues);
