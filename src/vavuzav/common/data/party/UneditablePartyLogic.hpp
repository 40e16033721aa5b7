#pragma once
// A party the player did not build and cannot change (the recommended and
// the moderate-level party): three lists of three slots filled once with
// owned characters (built without partner or equipment) and owned
// equipment, held as they are and never saved. It answers the party view
// as a saved party does and reads nothing of the save data.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"

namespace vavuzav::common::data::party {

class UneditablePartyLogic final : public PartyPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.UneditablePartyLogic";
  using Characters = std::vector<std::shared_ptr<const character::OwnedCharacterLogic>>;
  using Equipments = std::vector<std::shared_ptr<const item::OwnedEquipmentLogic>>;

  // Null for an empty slot. ClientError 2334 when a list (main, then
  // unison, then equipment) does not have three entries.
  UneditablePartyLogic(std::string name, Characters mainCharacters, Characters unisonCharacters,
                       Equipments equipments, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::string get_name() const override { return partyName; }
  lang::Int get_memberNumber() const override;
  CharacterIds get_mainCharacterIds() const override { return idsOf(mainCharacters); }
  CharacterIds get_unisonCharacterIds() const override { return idsOf(unisonCharacters); }
  Owned getMainCharacter(lang::Int slot) const override { return mainCharacters.at(static_cast<std::size_t>(slot)); }
  Owned getUnisonCharacter(lang::Int slot) const override {
    return unisonCharacters.at(static_cast<std::size_t>(slot));
  }
  Owned getLeaderCharacter() const override;
  std::shared_ptr<const item::OwnedEquipmentLogic> getEquipment(lang::Int slot) const {
    return equipments.at(static_cast<std::size_t>(slot));
  }
  const Equipments& getEquipments() const { return equipments; }
  // Each main character to its slot's equipment id (None when the slot has
  // none), then each unison character to None; a later entry replaces an
  // earlier one.
  std::map<master::generated::CharacterId, lang::Option<master::generated::EquipmentId>> getCharacterEquipmentIds()
      const;
  // Every filled slot is carried over, under an empty main slot too.
  BattleParty getBattleParty() const override;
  std::shared_ptr<const BattlePartyLogic> getBattlePartyPeek() const override;
  // From the held objects, with the rule the battle party's has.
  BattlePower getBattlePower() const override;

  static BattleCharacterData convertOwnedCharacterLogicToBattleCharacterData(
      const character::OwnedCharacterLogic& character) {
    return character.getBattleCharacter();
  }
  static BattleEquipmentData convertOwnedEquipmentLogicToBattleEquipmentData(const item::OwnedEquipmentLogic& equipment) {
    return equipment.getBattleEquipment();
  }

  const std::string partyName;
  const Characters mainCharacters;
  const Characters unisonCharacters;
  const Equipments equipments;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  static CharacterIds idsOf(const Characters& list);
};

}  // namespace vavuzav::common::data::party
