#pragma once
// A server's party record as a saved party, and whether a party slot holds
// a character.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/save/PartyCharacterSaveData.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"

namespace vavuzav::common::data::save {

struct PartySaveDataTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.save.PartySaveDataTools";
  // Each id a slot holding it, an absent one an empty slot, the lists
  // keeping the server's lengths (the player model refuses any but three
  // before it gets here); the party id is not read.
  static PartySaveData fromPartyInfo(const ::vavuzav::remote::party::PartyInfo& info);
};

struct PartyCharacterSaveDataTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.save.PartyCharacterSaveDataTools";
  // An empty slot never matches.
  static bool matchCharacter(const lang::Option<PartyCharacterSaveData>& slot, master::generated::CharacterId id) {
    return slot.isSome() && slot.get().id == id;
  }
};

}  // namespace vavuzav::common::data::save
