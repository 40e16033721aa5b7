#pragma once
// Changes of a player save record that the client makes without the
// server's answer, in place on the record given; and a copy of a whole
// record that shares none of its owned records with it.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::save {

struct PlayerSaveDataTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.save.PlayerSaveDataTools";

  // A character not owned gets a new record (no nodes, evolution 0,
  // experience 0, stack 0, over-limit 0, unprotected, no episodes, no soul,
  // board 1, joined and used now); an owned one one more duplicate and its
  // use date now. The record is returned.
  static std::shared_ptr<CharacterSaveData> addCharacterOrStack(PlayerSaveData& save, master::generated::CharacterId id,
                                                                character::CharacterEntryCount entryCount,
                                                                character::BondTokenList bondTokens, time::AppTime now);
  // Every character, equipment and party record copied into a new object.
  static std::shared_ptr<PlayerSaveData> copy(const PlayerSaveData& save);
  // The same values, owned records compared by what they hold.
  static bool sameValues(const PlayerSaveData& a, const PlayerSaveData& b);
};

}  // namespace vavuzav::common::data::save
