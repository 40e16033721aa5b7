#pragma once
// Changes of a player save record that the client makes without the
// server's answer, in place on the record given; the dummy player; and a
// copy of a whole record that shares none of its owned records with it.
//
// "Owned" means the id is a key of the record's characters. A change aimed
// at a character not owned does nothing and reports nothing. The current
// time is the caller's (`now`).
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilitySoulId.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardIndex.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCompositeId.hpp"
#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"
#include "vavuzav/common/data/character/CharacterEntryCount.hpp"
#include "vavuzav/common/data/character/CharacterEvolutionLevel.hpp"
#include "vavuzav/common/data/character/CharacterExperience.hpp"
#include "vavuzav/common/data/character/OverLimitStep.hpp"
#include "vavuzav/common/data/item/EquipmentLevel.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"

namespace vavuzav::common::data::save {

struct PlayerSaveDataTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.save.PlayerSaveDataTools";
  using CharacterId = master::generated::CharacterId;
  using OptionalCharacter = lang::Option<CharacterId>;
  using OptionalEquipment = lang::Option<master::generated::EquipmentId>;
  static constexpr lang::Int kMaxOverLimitStep = 12;

  // The dummy player of offline and development runs: its twenty
  // characters, five parties, one updated notice of kind 1.
  static std::shared_ptr<PlayerSaveData> createDummy(time::AppTime now);
  static std::vector<std::shared_ptr<PartySaveData>> createDummyParties();

  // A character not owned gets a new record (no nodes, evolution 0,
  // experience 0, stack 0, over-limit 0, unprotected, no episodes, no soul,
  // board 1, joined and used now); an owned one is left as it is.
  static void addCharacter(PlayerSaveData& save, CharacterId id, character::CharacterEntryCount entryCount,
                           character::BondTokenList bondTokens, time::AppTime now);
  // Node indexes of board 1, turned into node ids in the order given.
  static void addCharacterWithParam(PlayerSaveData& save, CharacterId id, character::CharacterEntryCount entryCount,
                                    character::BondTokenList bondTokens, const std::vector<lang::Int>& manaNodeIndexes,
                                    character::CharacterEvolutionLevel evolutionLevel,
                                    character::CharacterExperience exp,
                                    lang::Option<ability::AbilitySoulId> abilitySoulSlot,
                                    character::OverLimitStep overLimitStep, time::AppTime now);
  // Writes a new record, owned or not: an owned one is replaced whole.
  static void addCharacterWithMultiManaBoardParam(
      PlayerSaveData& save, CharacterId id, character::CharacterEntryCount entryCount,
      character::BondTokenList bondTokens, std::vector<ability::mana::ManaNodeCompositeId> manaNodeIds,
      character::CharacterEvolutionLevel evolutionLevel, character::CharacterExperience exp,
      lang::Option<ability::AbilitySoulId> abilitySoulSlot, character::OverLimitStep overLimitStep,
      time::AppTime now);
  // A new unprotected record without duplicates, replacing any.
  static void addEquipmentWithParam(PlayerSaveData& save, master::generated::EquipmentId id,
                                    item::EquipmentLevel level);
  // addCharacter, or one more duplicate of an owned one with its use date
  // now. The record is returned. A stack past 2^31 - 1 fails as consumeStack
  // does.
  static std::shared_ptr<CharacterSaveData> addCharacterOrStack(PlayerSaveData& save, CharacterId id,
                                                                character::CharacterEntryCount entryCount,
                                                                character::BondTokenList bondTokens, time::AppTime now);
  // Stack changes of an owned character, use date now. A stack outside 0
  // to 2^31 - 1 fails with ClientError 2273 and changes nothing.
  static void consumeStack(PlayerSaveData& save, CharacterId id, lang::Int count, time::AppTime now);
  static void setStack(PlayerSaveData& save, CharacterId id, lang::Int stack, time::AppTime now);
  static void setBondTokenList(PlayerSaveData& save, CharacterId id, character::BondTokenList list, time::AppTime now);
  static void setCharacterOpenedManaBoardIndex(PlayerSaveData& save, CharacterId id,
                                               ability::mana::ManaBoardIndex index, time::AppTime now);
  // Each with entry count 1 and the all-ungettable bond tokens.
  static void addCharacterList(PlayerSaveData& save, const std::vector<CharacterId>& ids, time::AppTime now);
  static void addAllCharacter(PlayerSaveData& save, time::AppTime now);
  static void deleteCharacter(PlayerSaveData& save, CharacterId id) { save.characters.erase(id); }
  // The step moved by delta; a step outside 0 to 12 fails with ClientError
  // 2275 and changes nothing. The use date stays.
  static void characterOverlimit(PlayerSaveData& save, CharacterId id, lang::Int delta);
  static void characterSetAbilitySoul(PlayerSaveData& save, CharacterId id, ability::AbilitySoulId soul);
  static void characterRemoveAbilitySoul(PlayerSaveData& save, CharacterId id);
  // Every character of the party's slots (main, then unison; a later slot
  // wins) and every equipment, replacing the records of the same ids.
  static void addCharactersAndEquipmentsFromBattleParty(PlayerSaveData& save, const party::BattleParty& battleParty,
                                                        character::CharacterEntryCount entryCount,
                                                        const character::BondTokenList& bondTokens, time::AppTime now);
  static std::shared_ptr<PartySaveData> createParty(OptionalCharacter main1, OptionalCharacter main2,
                                                    OptionalCharacter main3, OptionalCharacter unison1,
                                                    OptionalCharacter unison2, OptionalCharacter unison3,
                                                    bool partyEdited);
  static std::shared_ptr<PartySaveData> createPartyWithEquip(OptionalCharacter main1, OptionalCharacter main2,
                                                             OptionalCharacter main3, OptionalCharacter unison1,
                                                             OptionalCharacter unison2, OptionalCharacter unison3,
                                                             bool partyEdited, OptionalEquipment equipment1,
                                                             OptionalEquipment equipment2,
                                                             OptionalEquipment equipment3);
  // 9999 of every item of the development list.
  static void addAllItem(PlayerSaveData& save);
  static constexpr lang::Int kAllItemCount = 9999;
  // The development lists of characters and items.
  static const std::vector<lang::Int>& allCharacterIds();
  static const std::vector<lang::Int>& allItemIds();

  // Every character, equipment and party record copied into a new object.
  static std::shared_ptr<PlayerSaveData> copy(const PlayerSaveData& save);
  // The same values, owned records compared by what they hold.
  static bool sameValues(const PlayerSaveData& a, const PlayerSaveData& b);
};

}  // namespace vavuzav::common::data::save
