/*
 * Adds a character to the save records, either as a new record or as one more duplicate of a
 * record already there.
 */
#include "vavuzav/common/data/player/PlayerSaveRecords.hpp"

#include <utility>

namespace vavuzav::common::data::player {

std::shared_ptr<save::CharacterSaveData> PlayerSaveDataTools::addCharacterOrStack(
    PlayerSaveRecords& save, master::generated::CharacterId id, character::CharacterEntryCount entryCount,
    character::BondTokenList bondTokens, time::AppTime now) {
  // The lookup inserts an empty pointer for an unknown id, and slot refers to the map's own entry:
  // assigning it below stores the new record.
  auto& slot = save.characters[id.value];
  if (slot) {
    // For an owned character entryCount and bondTokens go unused, so its first values stay.
    slot->stack = {lang::wrapAdd(slot->stack.value, 1)};
    slot->use_date = now;
    return slot;
  }
  slot = std::make_shared<save::CharacterSaveData>();
  slot->id = id;
  slot->entry_count = entryCount;
  slot->bond_token_list = std::move(bondTokens);
  slot->mana_board_index = {1};
  slot->join_date = now;
  slot->use_date = now;
  return slot;
}

}  // namespace vavuzav::common::data::player
