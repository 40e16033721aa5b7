/*
 * Answers the party view from three parallel lists, where index i of the mains, unisons and
 * equipment forms one slot. The constructor checks the lengths once and the lists are const
 * members, so the loops here index 0 to 2 without further checks. Ids, battle record and battle
 * power are worked out from the held objects at each call, and the battle party view wraps a
 * record from getBattleParty.
 */
#include "vavuzav/common/data/party/UneditablePartyLogic.hpp"

#include <utility>

#include "vavuzav/common/data/party/BattlePowerTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::party {

namespace {

// Hands the list back or throws, so it can run inside the initialiser list, before a const member
// is set from a list of another length.
template <class List>
List threeOf(List list) {
  if (list.size() != 3) throw error::ClientError(2334, "角色或设备数组中的要素数不正确");
  return list;
}

}  // namespace

UneditablePartyLogic::UneditablePartyLogic(std::string name, Characters mains, Characters unisons,
                                           Equipments held,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : partyName(std::move(name)),
      mainCharacters(threeOf(std::move(mains))),
      unisonCharacters(threeOf(std::move(unisons))),
      equipments(threeOf(std::move(held))),
      logicAssets(std::move(assets)) {}

PartyPeek::CharacterIds UneditablePartyLogic::idsOf(const Characters& list) {
  CharacterIds ids;
  // A null character leaves its entry at the default None, so positions still match the slots.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (list[i]) ids[i] = lang::Some(master::generated::CharacterId{list[i]->id});
  }
  return ids;
}

lang::Int UneditablePartyLogic::get_memberNumber() const {
  lang::Int n = 0;
  // Unisons do not count: mains in slots 0 and 2 with three unisons give 2.
  for (const auto& c : mainCharacters) n += c ? 1 : 0;
  return n;
}

PartyPeek::Owned UneditablePartyLogic::getLeaderCharacter() const {
  if (!mainCharacters[0]) throw error::ClientError(2330, "队长不能为空栏");
  return mainCharacters[0];
}

std::map<master::generated::CharacterId, lang::Option<master::generated::EquipmentId>>
UneditablePartyLogic::getCharacterEquipmentIds() const {
  std::map<master::generated::CharacterId, lang::Option<master::generated::EquipmentId>> out;
  const auto mains = get_mainCharacterIds();
  const auto unisons = get_unisonCharacterIds();
  // Slots are walked in turn, main before unison, which decides a repeated character. Unison in
  // slot 0 and main in slot 1 ends with slot 1's equipment; main in slot 0 and unison in slot 1
  // ends with None.
  for (std::size_t i = 0; i < 3; ++i) {
    if (mains[i].isSome()) {
      out[mains[i].get()] = equipments[i] ? lang::Some(equipments[i]->id) : lang::Option<master::generated::EquipmentId>();
    }
    if (unisons[i].isSome()) out[unisons[i].get()] = lang::None;
  }
  return out;
}

BattleParty UneditablePartyLogic::getBattleParty() const {
  BattleParty party;
  for (std::size_t i = 0; i < 3; ++i) {
    // An empty slot pushes None instead of being skipped, which keeps the three lists aligned by
    // slot.
    party.characters.push_back(mainCharacters[i]
                                   ? lang::Some(convertOwnedCharacterLogicToBattleCharacterData(*mainCharacters[i]))
                                   : lang::Option<BattleCharacterData>());
    party.unison_characters.push_back(
        unisonCharacters[i] ? lang::Some(convertOwnedCharacterLogicToBattleCharacterData(*unisonCharacters[i]))
                            : lang::Option<BattleCharacterData>());
    party.equipments.push_back(equipments[i]
                                   ? lang::Some(convertOwnedEquipmentLogicToBattleEquipmentData(*equipments[i]))
                                   : lang::Option<BattleEquipmentData>());
  }
  return party;
}

std::shared_ptr<const BattlePartyLogic> UneditablePartyLogic::getBattlePartyPeek() const {
  return std::make_shared<const BattlePartyLogic>(getBattleParty(), logicAssets);
}

BattlePower UneditablePartyLogic::getBattlePower() const {
  std::array<BattlePowerSlot, 3> slots;
  for (std::size_t i = 0; i < 3; ++i) {
    // A unison or equipment under an empty main slot is not passed on to the sum. The raw pointers
    // are borrowed from the lists of this party, which outlive the call.
    if (mainCharacters[i]) slots[i] = {mainCharacters[i].get(), unisonCharacters[i].get(), equipments[i].get()};
  }
  return BattlePowerTools::total(slots);
}

}  // namespace vavuzav::common::data::party
