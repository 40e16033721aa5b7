/*
 * Declares the master table of character quest rows, keyed by a single integer, which the quest
 * logic looks up with the bare value of its CharacterQuestId.
 */
#pragma once
// The character quest table.
#include "vavuzav/common/data/quest/normal/character/CharacterQuestValues.hpp"
#include "vavuzav/master/generated/CharacterQuestId.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"

namespace vavuzav::common::data::quest::normal::character {

// character quest id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.character", CharacterQuestTable, CharacterQuestValues,
                      "/quest/character_quest", lang::Int);

}  // namespace vavuzav::common::data::quest::normal::character

// The row type is spelled in full because this line stands outside the namespace.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::character::CharacterQuestValues);
