#pragma once
// One of the player's saved parties, over its save record itself: every
// change is made in place and is at once the player's state, and every
// query reads the record anew (nothing is copied or cached). Characters and
// equipment are looked up through the player (2262 and 2267 for ones not
// owned). Equipment slots belong to positions: moving characters leaves
// them where they are.
//
// Every change is checked before it writes: a change that would leave main
// slot 0 empty fails with ClientError 2330 and leaves the record as it was,
// and setting an equipment the player does not own fails with 2267 before
// any slot is touched.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/OwnedCharacterPeek.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"
#include "vavuzav/common/data/party/PartyCharacterComparisonData.hpp"
#include "vavuzav/common/data/party/PartyCharacterIndex.hpp"
#include "vavuzav/common/data/party/PartyCharacterKind.hpp"
#include "vavuzav/common/data/party/PartyId.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/party/PartyPlace.hpp"
#include "vavuzav/common/data/party/PartySwapResult.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::party {

class PartyLogic final : public PartyPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.party.PartyLogic";
  using Slots = std::vector<lang::Option<save::PartyCharacterSaveData>>;
  using Equipment = std::shared_ptr<item::OwnedEquipmentLogic>;

  static constexpr lang::Int kMain = 0;
  static constexpr lang::Int kUnison = 1;

  PartyLogic(PartyId id, std::shared_ptr<save::PartySaveData> saveData, std::shared_ptr<const player::PlayerLogic> player,
             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // The index of a saved party in the player's list (id - 1); the
  // recommended and moderate-level parties have none (ClientError 2335).
  static std::size_t toIndex(PartyId id);

  // --- PartyPeek.
  // "party_name" followed by the character of "party_name_suffix_chars" at
  // position id - 1, counted in 16-bit units (a position inside a surrogate
  // pair names the pair's character); the base alone past the text's end.
  std::string get_name() const override;
  lang::Int get_memberNumber() const override { return mainLength(); }
  CharacterIds get_mainCharacterIds() const override;
  CharacterIds get_unisonCharacterIds() const override;
  Owned getMainCharacter(lang::Int slot) const override { return getCharacterLogic({kMain}, {slot}); }
  Owned getUnisonCharacter(lang::Int slot) const override { return getCharacterLogic({kUnison}, {slot}); }
  Owned getLeaderCharacter() const override;
  // Per occupied main slot: its owned character, the owned unison character
  // and the owned equipment of the slot.
  BattlePower getBattlePower() const override;
  BattleParty getBattleParty() const override;
  std::shared_ptr<const BattlePartyLogic> getBattlePartyPeek() const override;

  // --- Slot queries.
  // A new owned character per slot (null when empty): the main slots, the
  // unison slots, and the main slots followed by the unison slots.
  OwnedSlots mainCharacters() const { return getMainCharacters(); }
  OwnedSlots unisonCharacters() const { return getUnisonCharacters(); }
  AllOwned allCharacters() const { return getAllCharacters(); }
  lang::Int mainLength() const;
  // The stored slot list of the row itself.
  Slots& getCharacters(PartyCharacterKind kind) const;
  lang::Option<master::generated::CharacterId> getCharacterId(PartyCharacterKind kind, PartyCharacterIndex index) const;
  // A new owned character of the slot; null when the slot is empty.
  std::shared_ptr<character::OwnedCharacterLogic> getCharacterLogic(PartyCharacterKind kind,
                                                                    PartyCharacterIndex index) const;
  // The same as its read-only view.
  std::shared_ptr<const character::OwnedCharacterPeek> getCharacter(PartyCharacterKind kind,
                                                                    PartyCharacterIndex index) const {
    return getCharacterLogic(kind, index);
  }
  bool exists(PartyCharacterKind kind, PartyCharacterIndex index) const { return getCharacterId(kind, index).isSome(); }
  // In a main or a unison slot.
  bool contains(master::generated::CharacterId id) const;
  bool isFull() const;
  // Every slot but main slot 0.
  static bool isRemovablePlace(PartyCharacterKind kind, PartyCharacterIndex index) {
    return !(kind.value == kMain && index.value == 0);
  }
  // The nearest occupied main slot after (before) the slot, cyclically, the
  // slot itself last; a slot outside 0 to 2 counts as its remainder by 3.
  // ClientError 2332 when no main slot is occupied.
  lang::Int next(lang::Int slot) const;
  lang::Int previous(lang::Int slot) const;
  bool isEditedByPlayer() const { return saveData->party_edited; }
  // Never edited by the player and a character slot empty.
  bool needsAutoEdit() const { return !isEditedByPlayer() && !isFull(); }
  PartyCharacterComparisonData getCharacterComparisonData() const;
  // Per main slot: the main character with the slot's unison character
  // (alone) and equipment; null for an empty main slot.
  std::array<std::shared_ptr<const character::BattleCharacterLogic>, 3> getUnitedCharacters() const;

  // --- Equipment slots.
  // A new owned equipment of the slot; null when the slot is empty.
  Equipment getEquipment(lang::Int slot) const;
  std::array<Equipment, 3> getEquipments() const;
  // The equipment of the main slot holding the character; null when no
  // main slot holds it or its equipment slot is empty.
  Equipment getEquipmentByMainCharacter(master::generated::CharacterId id) const;
  // The first equipment slot holding the equipment.
  lang::Option<lang::Int> getCharacterIndexByEquipment(master::generated::EquipmentId id) const;
  bool canEquipPlace(lang::Int slot) const { return exists({kMain}, {slot}); }

  // --- Changes.
  // ClientError 2330 when main slot 0 is empty; no change.
  void validateParty() const;
  void setEditedByPlayer() const { saveData->party_edited = true; }
  void applyRemove(PartyCharacterKind kind, PartyCharacterIndex index) const;
  // Takes over the record's three slot lists (themselves) and its edited
  // flag.
  void applyPartySaveData(const save::PartySaveData& record) const;
  // Main slot j from the j-th id of the first list, unison slot j from the
  // second, None past a list's end; no check.
  void changeBoth(const std::vector<master::generated::CharacterId>& mains,
                  const std::vector<master::generated::CharacterId>& unisons) const;
  // Sets the equipment into the slot, moving it from another slot of this
  // party; the main slot is not examined (canEquipPlace is the caller's).
  void applyEquipmentChange(lang::Int slot, master::generated::EquipmentId id) const;
  void applyEquipmentRemove(lang::Int slot) const;
  void applyAllEquipmentsRemove() const;
  void removeEquipmentById(master::generated::EquipmentId id) const;
  // Empties the equipment slots whose main slot is empty; their ids in slot
  // order.
  std::vector<master::generated::EquipmentId> autoRemoveEquipments() const;

  // --- Moves (PartyLogicMoves.cpp).
  // The slot holding the character (main slots first), else its inventory
  // cell.
  PartyPlace resolveCharacterPlace(master::generated::CharacterId id) const;
  // The first empty main slot, then (when asked) unison slot.
  lang::Option<PartyPlace> getNextEmptyPlace(bool withUnison) const;
  // Puts a character not yet in the party into the first empty slot.
  void joinCharacter(master::generated::CharacterId id, bool withUnison) const;
  // The decision for a drag between two places, the same whichever end
  // comes first.
  PartySwapResult resolveSwap(const PartyPlace& first, const PartyPlace& second) const;
  // Writes the exchange of two places a resolution produced; ClientError
  // 2331 for an inventory place without a character or two inventory
  // places, 2330 for an exchange that would empty main slot 0, each before
  // anything changes.
  void applySwap(const PartyPlace& first, const PartyPlace& second) const;
  void applySwapById(PartyCharacterKind kind, PartyCharacterIndex index, master::generated::CharacterId id) const;

  const PartyId id;
  const std::shared_ptr<save::PartySaveData> saveData;
  const std::shared_ptr<const player::PlayerLogic> player;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  lang::Option<save::PartyCharacterSaveData>& slot(PartyCharacterKind kind, PartyCharacterIndex index) const;
  lang::Option<master::generated::EquipmentId>& equipmentSlot(lang::Int index) const;
};

}  // namespace vavuzav::common::data::party
