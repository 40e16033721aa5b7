#pragma once
// The mana-board tables: nodes and their board places by character, board
// and node number; the levels from which nodes may be learned by rarity.
#include <type_traits>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/mana/LevelRequiredManaNodeValues.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardValues.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::ability::mana {

// character id -> board index -> node number -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability.mana", ManaNodeTable, ManaNodeValues, "/mana_board/mana_node",
                      lang::Int, lang::Int, lang::Int);
// character id -> board index -> node number -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability.mana", ManaBoardTable, ManaBoardValues, "/generated/mana_board",
                      lang::Int, lang::Int, lang::Int);
// character rarity -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability.mana", LevelRequiredManaNodeTable, LevelRequiredManaNodeValues,
                      "/mana_board/level_required_mana_node", lang::Int);

// One character's part of the node or board table: board index -> node
// number -> row.
using ManaNodeCharacterPart = std::remove_cvref_t<decltype(std::declval<const ManaNodeTable::Data&>().get(0))>;
using ManaBoardCharacterPart = std::remove_cvref_t<decltype(std::declval<const ManaBoardTable::Data&>().get(0))>;

}  // namespace vavuzav::common::data::ability::mana

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::mana::ManaNodeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::mana::ManaBoardValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::mana::LevelRequiredManaNodeValues);
