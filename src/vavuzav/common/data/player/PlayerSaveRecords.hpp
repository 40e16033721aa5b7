#pragma once
// The parts of the player's save data that the character rules read and
// write, until the player model describes the whole save record: the
// character records by id (each shared, so that an owned character is a
// view over the record the save data holds), the items held, the normal
// parties and the two kinds of mana. The tools make a character record as
// the client makes one.
#include <map>
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {

struct PlayerSaveRecords {
  std::map<lang::Int, std::shared_ptr<save::CharacterSaveData>> characters;
  // Item id -> count held; an item counts as held only above 0.
  std::map<lang::Int, lang::Int> items;
  std::vector<save::PartySaveData> parties;
  lang::Int paidMana = 0;
  lang::Int freeMana = 0;
};

struct PlayerSaveDataTools {
  // A character not owned gets a new record (no nodes, evolution 0,
  // experience 0, stack 0, over-limit 0, unprotected, no episodes, no soul,
  // board 1, joined and used now); an owned one one more duplicate and its
  // use date now. The record is returned.
  static std::shared_ptr<save::CharacterSaveData> addCharacterOrStack(PlayerSaveRecords& save,
                                                                      master::generated::CharacterId id,
                                                                      character::CharacterEntryCount entryCount,
                                                                      character::BondTokenList bondTokens,
                                                                      time::AppTime now);
};

}  // namespace vavuzav::common::data::player
