/*
 * Converts a server party into its saved form, with main and unison characters going through the
 * same id-to-slot step and the equipment ids and edited flag taken over unchanged.
 */
#include "vavuzav/common/data/save/PartySaveDataTools.hpp"

#include <vector>

namespace vavuzav::common::data::save {

namespace {

std::vector<lang::Option<PartyCharacterSaveData>> slotsOf(
    const std::vector<lang::Option<master::generated::CharacterId>>& ids) {
  std::vector<lang::Option<PartyCharacterSaveData>> out;
  out.reserve(ids.size());
  for (const auto& id : ids) {
    // An absent id still takes a place, so positions hold: 5, none, 7 gives three slots with 7 in
    // the third.
    out.push_back(id.isSome() ? lang::Some(PartyCharacterSaveData{id.get()}) : lang::Option<PartyCharacterSaveData>());
  }
  return out;
}

}  // namespace

PartySaveData PartySaveDataTools::fromPartyInfo(const ::vavuzav::remote::party::PartyInfo& info) {
  PartySaveData out;
  out.characters = slotsOf(info.character_ids);
  out.unison_characters = slotsOf(info.unison_character_ids);
  out.equipmentIds = info.equipment_ids;
  out.party_edited = info.party_edited;
  return out;
}

}  // namespace vavuzav::common::data::save
