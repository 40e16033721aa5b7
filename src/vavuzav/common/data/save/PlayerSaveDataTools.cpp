/*
 * Edits a player save in place, builds the dummy save and copies or compares whole saves.
 * Characters, equipment and parties are held through shared pointers, so a change to a record
 * shows wherever that record is held, and copying has to duplicate each one. New character records
 * come from one helper, and edits of existing ones go through one lookup that yields null for a
 * character not owned. Stack and over-limit changes are checked before anything is written, so a
 * refused change leaves the record as it was.
 */
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/degree/DegreeConstants.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::save {

namespace {

using lang::Int;

// A null pointer stays null; otherwise the new object is made by the record's own copy
// constructor.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& record) {
  return record ? std::make_shared<T>(*record) : nullptr;
}

// The pointer test comes first and also makes two nulls equal. A null against a record is unequal,
// and neither is dereferenced.
template <class T>
bool sameRecord(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a == b || (a && b && *a == *b);
}

// Both maps iterate in key order, so equal maps line up entry by entry. The size check also keeps
// the second iterator from running past its end, as the loop tests only the first.
template <class K, class T>
bool sameMaps(const std::map<K, std::shared_ptr<T>>& a, const std::map<K, std::shared_ptr<T>>& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (!(i->first == j->first) || !sameRecord(i->second, j->second)) return false;
  }
  return true;
}

// Uses find so that asking about a character never adds a key. A key whose record is null gives
// null as well, and callers then treat it as not owned.
std::shared_ptr<CharacterSaveData> owned(PlayerSaveData& save, master::generated::CharacterId id) {
  const auto it = save.characters.find(id);
  return it == save.characters.end() ? nullptr : it->second;
}

// A stack is never negative, nor past what it is stored in.
Int checkedStack(std::int64_t stack) {
  // Takes 64 bits so that the caller's sum is tested before it is narrowed: 2147483647 plus 1
  // arrives as 2147483648 and is refused rather than overflowing.
  if (stack < 0 || stack > std::numeric_limits<Int>::max()) {
    throw error::ClientError(2273, "CharacterStack必须大于或等于0 ");
  }
  return static_cast<Int>(stack);
}

// The base of every character record made here. Fields not set below keep the defaults of the
// record type, so callers with more to store write it afterwards.
std::shared_ptr<CharacterSaveData> newCharacter(master::generated::CharacterId id,
                                                character::CharacterEntryCount entryCount,
                                                character::BondTokenList bondTokens, time::AppTime now) {
  auto record = std::make_shared<CharacterSaveData>();
  record->id = id;
  record->entry_count = entryCount;
  record->bond_token_list = std::move(bondTokens);
  record->mana_board_index = {1};
  record->join_date = now;
  record->use_date = now;
  return record;
}

}  // namespace

// --- The dummy player.

std::shared_ptr<PlayerSaveData> PlayerSaveDataTools::createDummy(time::AppTime now) {
  auto save = std::make_shared<PlayerSaveData>();
  auto& u = save->userInfo;
  // Milliseconds to whole seconds, a fraction rounding up. The stamina and pooled experience
  // timers both start from this one value.
  const time::UnixTime seconds{std::ceil(time::AppTime::getTime(now) / 1000)};
  u.vmoney = {100};
  u.free_vmoney = {100};
  u.paid_mana = {2000};
  u.free_mana = {2000};
  u.stamina = {10};
  u.stamina_heal_time = seconds;
  u.rank_point = {0};
  u.star_crumb = {2};
  u.recurit_medal = {2};
  u.boost_point = {10};
  u.boss_boost_point = {3};
  u.pooled_exp = {0};
  u.pooled_exp_gain_time = seconds;
  u.bond_token = {10};
  u.name = "プレイヤー001";
  u.comment = "プロフィールコメント";
  u.current_party = {1};
  u.transition_state = 0;
  u.roleKind = player::PlayerRoleKind::GeneralPlayer;
  u.degree_id = degree::DegreeConstants::INITITIAL_DEGREE_ID;
  save->viewerId = player::ViewerIdTools::make(player::ViewerIdTools::DUMMY_NUMBER);
  save->parties = createDummyParties();
  // So that notice kind 1 reads as updated.
  save->noticeList.push_back(UserNotice{{1}, {1}});
  // The six characters that the dummy parties use are all in this list; changing either list means
  // checking the other, since nothing here tests that a party member is owned.
  for (const Int id : {231002, 311001, 221001, 351001, 321004, 331006, 221003, 241001, 211003, 111002, 121001, 121002,
                       211004, 221004, 241002, 442004, 321001, 512001, 331010, 231003}) {
    addCharacter(*save, {id}, {1}, character::CharacterBondTokenInfoTools::createAllUngettable(), now);
  }
  return save;
}

std::vector<std::shared_ptr<PartySaveData>> PlayerSaveDataTools::createDummyParties() {
  // Fills the main slots only: unison slots stay empty and the party counts as edited.
  const auto main = [](Int a, Int b, Int c) {
    return createParty(lang::Some(CharacterId{a}), lang::Some(CharacterId{b}), lang::Some(CharacterId{c}), lang::None,
                       lang::None, lang::None, true);
  };
  // The last three parties hold the same characters, but each call makes its own object, so
  // editing one leaves the others alone.
  return {main(221001, 231002, 351001), main(121001, 211003, 351001), main(311001, 351001, 221001),
          main(311001, 351001, 221001), main(311001, 351001, 221001)};
}

// --- Characters.

void PlayerSaveDataTools::addCharacter(PlayerSaveData& save, CharacterId id, character::CharacterEntryCount entryCount,
                                       character::BondTokenList bondTokens, time::AppTime now) {
  // The subscript adds a null entry for a new id, and the null test then tells new from owned. For
  // an owned character the entry count and bond tokens passed in are dropped.
  auto& slot = save.characters[id];
  if (slot) return;
  slot = newCharacter(id, entryCount, std::move(bondTokens), now);
}

void PlayerSaveDataTools::addCharacterWithParam(PlayerSaveData& save, CharacterId id,
                                                character::CharacterEntryCount entryCount,
                                                character::BondTokenList bondTokens,
                                                const std::vector<Int>& manaNodeIndexes,
                                                character::CharacterEvolutionLevel evolutionLevel,
                                                character::CharacterExperience exp,
                                                lang::Option<ability::AbilitySoulId> abilitySoulSlot,
                                                character::OverLimitStep overLimitStep, time::AppTime now) {
  std::vector<ability::mana::ManaNodeCompositeId> nodes;
  nodes.reserve(manaNodeIndexes.size());
  // The index alone does not name a node: the character id and board number 1 go into the id as
  // well. Nodes of other boards have to come in as finished ids through the function called below.
  for (const Int index : manaNodeIndexes) {
    nodes.push_back(ability::mana::ManaNodeMultipliedIdTools::create(id.value, 1, index));
  }
  addCharacterWithMultiManaBoardParam(save, id, entryCount, std::move(bondTokens), std::move(nodes), evolutionLevel,
                                      exp, std::move(abilitySoulSlot), overLimitStep, now);
}

void PlayerSaveDataTools::addCharacterWithMultiManaBoardParam(
    PlayerSaveData& save, CharacterId id, character::CharacterEntryCount entryCount,
    character::BondTokenList bondTokens, std::vector<ability::mana::ManaNodeCompositeId> manaNodeIds,
    character::CharacterEvolutionLevel evolutionLevel, character::CharacterExperience exp,
    lang::Option<ability::AbilitySoulId> abilitySoulSlot, character::OverLimitStep overLimitStep,
    time::AppTime now) {
  // The record is completed before it enters the map. Replacing an owned character swaps the
  // pointer, so code still holding the old record keeps the old values and no longer sees changes
  // to the save. The opened board index is 1 even when the nodes given belong to a later board.
  auto record = newCharacter(id, entryCount, std::move(bondTokens), now);
  record->mana_node_ids = std::move(manaNodeIds);
  record->evolution_level = evolutionLevel;
  record->exp = exp;
  record->ability_soul_slot = std::move(abilitySoulSlot);
  record->over_limit_step = overLimitStep;
  save.characters[id] = std::move(record);
}

void PlayerSaveDataTools::addEquipmentWithParam(PlayerSaveData& save, master::generated::EquipmentId id,
                                                item::EquipmentLevel level) {
  // As with characters, the whole record is swapped: an earlier protection flag and stack are
  // lost, not merged.
  auto record = std::make_shared<EquipmentSaveData>();
  record->equipmentId = id;
  record->protection = false;
  record->stack = {0};
  record->level = level;
  save.equipments[id] = std::move(record);
}

std::shared_ptr<CharacterSaveData> PlayerSaveDataTools::addCharacterOrStack(PlayerSaveData& save, CharacterId id,
                                                                            character::CharacterEntryCount entryCount,
                                                                            character::BondTokenList bondTokens,
                                                                            time::AppTime now) {
  if (const auto record = owned(save, id)) {
    // Widened before adding, so a full stack reaches the check as a valid number. The check throws
    // before the assignment, leaving both stack and use date unchanged. Entry count and bond
    // tokens play no part on this path.
    record->stack = {checkedStack(std::int64_t{record->stack.value} + 1)};
    record->use_date = now;
    return record;
  }
  addCharacter(save, id, entryCount, std::move(bondTokens), now);
  // The entry exists by now, so at finds it. The caller shares this record with the save, and what
  // it changes there changes the save.
  return save.characters.at(id);
}

void PlayerSaveDataTools::consumeStack(PlayerSaveData& save, CharacterId id, Int count, time::AppTime now) {
  const auto record = owned(save, id);
  if (!record) return;
  // Taking 5 from a stack of 3 gives -2 and is refused. A negative count is not rejected as such:
  // -2 raises the 3 to 5.
  record->stack = {checkedStack(std::int64_t{record->stack.value} - count)};
  record->use_date = now;
}

void PlayerSaveDataTools::setStack(PlayerSaveData& save, CharacterId id, Int stack, time::AppTime now) {
  const auto record = owned(save, id);
  if (!record) return;
  // Checked only once the character is known to be owned, so a negative stack for one not owned
  // returns quietly instead of throwing.
  record->stack = {checkedStack(stack)};
  record->use_date = now;
}

void PlayerSaveDataTools::setBondTokenList(PlayerSaveData& save, CharacterId id, character::BondTokenList list,
                                           time::AppTime now) {
  const auto record = owned(save, id);
  if (!record) return;
  record->bond_token_list = std::move(list);
  record->use_date = now;
}

void PlayerSaveDataTools::setCharacterOpenedManaBoardIndex(PlayerSaveData& save, CharacterId id,
                                                           ability::mana::ManaBoardIndex index, time::AppTime now) {
  const auto record = owned(save, id);
  if (!record) return;
  // Stored without a range check, and the list of opened nodes is not touched.
  record->mana_board_index = index;
  record->use_date = now;
}

void PlayerSaveDataTools::addCharacterList(PlayerSaveData& save, const std::vector<CharacterId>& ids,
                                           time::AppTime now) {
  // An id listed twice is added once, since the second call finds it owned.
  for (const auto id : ids) addCharacter(save, id, {1}, character::CharacterBondTokenInfoTools::createAllUngettable(), now);
}

void PlayerSaveDataTools::addAllCharacter(PlayerSaveData& save, time::AppTime now) {
  // Owned characters keep their records. On an unchanged dummy save this adds eight, as twenty of
  // the 28 listed ids are there already.
  for (const Int id : allCharacterIds()) {
    addCharacter(save, {id}, {1}, character::CharacterBondTokenInfoTools::createAllUngettable(), now);
  }
}

void PlayerSaveDataTools::characterOverlimit(PlayerSaveData& save, CharacterId id, Int delta) {
  const auto record = owned(save, id);
  if (!record) return;
  // Summed in 64 bits so that an extreme delta cannot overflow before the test. From step 11, a
  // delta of 1 gives 12 and is stored, while 2 gives 13 and throws.
  const std::int64_t step = std::int64_t{record->over_limit_step.value} + delta;
  if (step < 0 || step > kMaxOverLimitStep) {
    throw error::ClientError(2275, "OverLimitStep必须大于或等于0且小于或等于" + lang::intToText(kMaxOverLimitStep));
  }
  record->over_limit_step = {static_cast<Int>(step)};
}

void PlayerSaveDataTools::characterSetAbilitySoul(PlayerSaveData& save, CharacterId id, ability::AbilitySoulId soul) {
  // Replaces whatever soul the slot held. Neither this nor the removal below moves the use date.
  if (const auto record = owned(save, id)) record->ability_soul_slot = lang::Some(soul);
}

void PlayerSaveDataTools::characterRemoveAbilitySoul(PlayerSaveData& save, CharacterId id) {
  if (const auto record = owned(save, id)) record->ability_soul_slot = lang::None;
}

void PlayerSaveDataTools::addCharactersAndEquipmentsFromBattleParty(PlayerSaveData& save,
                                                                    const party::BattleParty& battleParty,
                                                                    character::CharacterEntryCount entryCount,
                                                                    const character::BondTokenList& bondTokens,
                                                                    time::AppTime now) {
  for (const auto* slots : {&battleParty.characters, &battleParty.unison_characters}) {
    for (const auto& slot : *slots) {
      if (slot.isNone()) continue;
      const auto& c = slot.get();
      // This replaces instead of merging, so a character already owned loses its stack and gets a
      // new join date. The bond tokens are copied for each character, as every record keeps its
      // own list.
      addCharacterWithMultiManaBoardParam(save, c.id, entryCount, bondTokens, c.mana_node_ids, c.evolution_level,
                                          c.exp, c.ability_soul_slot, c.over_limit_step, now);
    }
  }
  for (const auto& slot : battleParty.equipments) {
    if (slot.isSome()) addEquipmentWithParam(save, slot.get().equipmentId, slot.get().level);
  }
}

// --- Parties and items.

std::shared_ptr<PartySaveData> PlayerSaveDataTools::createParty(OptionalCharacter main1, OptionalCharacter main2,
                                                                OptionalCharacter main3, OptionalCharacter unison1,
                                                                OptionalCharacter unison2, OptionalCharacter unison3,
                                                                bool partyEdited) {
  return createPartyWithEquip(main1, main2, main3, unison1, unison2, unison3, partyEdited, lang::None, lang::None,
                              lang::None);
}

std::shared_ptr<PartySaveData> PlayerSaveDataTools::createPartyWithEquip(
    OptionalCharacter main1, OptionalCharacter main2, OptionalCharacter main3, OptionalCharacter unison1,
    OptionalCharacter unison2, OptionalCharacter unison3, bool partyEdited, OptionalEquipment equipment1,
    OptionalEquipment equipment2, OptionalEquipment equipment3) {
  // An absent id becomes an empty slot rather than being left out, so both character lists have
  // three entries whatever is passed.
  const auto slot = [](const OptionalCharacter& id) {
    return id.isSome() ? lang::Some(PartyCharacterSaveData{id.get()}) : lang::Option<PartyCharacterSaveData>();
  };
  auto party = std::make_shared<PartySaveData>();
  party->characters = {slot(main1), slot(main2), slot(main3)};
  party->unison_characters = {slot(unison1), slot(unison2), slot(unison3)};
  party->equipmentIds = {equipment1, equipment2, equipment3};
  party->party_edited = partyEdited;
  return party;
}

void PlayerSaveDataTools::addAllItem(PlayerSaveData& save) {
  // Sets the count, it does not add to it: 500 of an item becomes 9999, and a larger count would
  // drop to 9999. Items outside the list keep theirs.
  for (const Int id : allItemIds()) save.items[{id}] = kAllItemCount;
}

// The development lists stand for every character and item of the master
// data: the dummy player's characters and ids of each form the tables use.
const std::vector<Int>& PlayerSaveDataTools::allCharacterIds() {
  // Built on the first call and kept for the rest of the run, so the reference handed out stays
  // valid.
  static const std::vector<Int> ids{1,      4,      5,      6,      10,     111001, 111002, 121001, 121002, 211003,
                                    211004, 221001, 221003, 221004, 231002, 231003, 241001, 241002, 311001, 321001,
                                    321004, 331006, 331010, 351001, 442004, 512001, 512004, 999999};
  return ids;
}

const std::vector<Int>& PlayerSaveDataTools::allItemIds() {
  static const std::vector<Int> ids{1,  2,  3,  4,  5,  6,     7,     8,     9,      10,     11,     12,     13,
                                    14, 15, 16, 100, 10001, 40000, 999000, 5090001, 5100006};
  return ids;
}

std::shared_ptr<PlayerSaveData> PlayerSaveDataTools::copy(const PlayerSaveData& save) {
  // This copies the pointers, so at first the new save shares its records with the old one. The
  // three loops below replace each with a copy of its own; another container of shared records in
  // the save would need a loop too, or edits to the copy would reach the original.
  auto out = std::make_shared<PlayerSaveData>(save);
  for (auto& [id, record] : out->characters) record = copyOf(record);
  for (auto& [id, record] : out->equipments) record = copyOf(record);
  for (auto& party : out->parties) party = copyOf(party);
  return out;
}

bool PlayerSaveDataTools::sameValues(const PlayerSaveData& a, const PlayerSaveData& b) {
  if (!sameMaps(a.characters, b.characters) || !sameMaps(a.equipments, b.equipments)) return false;
  if (a.parties.size() != b.parties.size()) return false;
  // Parties are compared by position, so the same parties in another order count as different.
  for (std::size_t i = 0; i < a.parties.size(); ++i)
    if (!sameRecord(a.parties[i], b.parties[i])) return false;
  // The remaining fields are compared one by one. A field added to the save has to be added here
  // as well, or two saves differing only in it would pass as equal.
  return a.birthDay == b.birthDay && a.crazyGachaResultList == b.crazyGachaResultList &&
         a.fundReceiveList == b.fundReceiveList && a.gachaStatus == b.gachaStatus && a.items == b.items &&
         a.lastCrazyGachaDrawResult == b.lastCrazyGachaDrawResult &&
         a.monthlyChargeBonusInfo == b.monthlyChargeBonusInfo && a.noticeList == b.noticeList &&
         a.questProgress == b.questProgress && a.stage == b.stage && a.triggeredTutorials == b.triggeredTutorials &&
         a.userInfo == b.userInfo && a.viewerId == b.viewerId;
}

}  // namespace vavuzav::common::data::save
