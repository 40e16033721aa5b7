/*
 * Answers queries about one saved party and edits it, working directly on the shared save record.
 * Reads and single-slot writes go through two bounds-checked accessors that return references into
 * the record's lists, so a write through them takes effect at once, even from const methods. Ids
 * found there are turned into owned characters and equipment by the player, and those objects feed
 * the battle power, battle data and united characters. Main, unison and equipment entries belong
 * together by position. Methods that guard the leader check main slot 0 before their first write,
 * so a failure leaves the record unchanged.
 */
#include "vavuzav/common/data/party/PartyLogic.hpp"

#include <cstdint>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "lang/Utf16.hpp"
#include "vavuzav/common/data/party/BattlePowerTools.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::party {

using master::generated::CharacterId;
using master::generated::EquipmentId;

namespace {

constexpr std::size_t kPartySlots = 3;

// Callers rely on this not returning: the throw is what keeps them from reaching their writes or
// returning a null leader.
[[noreturn]] void emptyLeader() { throw error::ClientError(2330, "队长不能为空栏"); }

lang::Option<CharacterId> idOf(const lang::Option<save::PartyCharacterSaveData>& slot) {
  return slot.isSome() ? lang::Some(slot.get().id) : lang::Option<CharacterId>(lang::None);
}

// Entry j of a list, None past its end.
template <class T>
lang::Option<T> entry(const std::vector<lang::Option<T>>& list, std::size_t j) {
  return j < list.size() ? list[j] : lang::Option<T>(lang::None);
}

// The main slot `step` places after `from`, cyclically: the remainder of
// the exact sum, taken at least 0, so that every integer names a slot (the
// wrapped sum of a slot near the largest integer is negative).
lang::Int slotAfter(lang::Int from, lang::Int step) {
  const std::int64_t r = (static_cast<std::int64_t>(from) + step) % 3;
  return static_cast<lang::Int>(r < 0 ? r + 3 : r);
}

}  // namespace

// Keeps the pointers it is given, so the record stays shared with its other holders. All three are
// dereferenced later without a null check and must be set.
PartyLogic::PartyLogic(PartyId partyId, std::shared_ptr<save::PartySaveData> record,
                       std::shared_ptr<const player::PlayerLogic> owner,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(partyId), saveData(std::move(record)), player(std::move(owner)), logicAssets(std::move(assets)) {}

std::size_t PartyLogic::toIndex(PartyId id) {
  if (id == PartyId::RECOMMENDED_PARTY_ID || id == PartyId::MODERATE_LEVEL_PARTY_ID) {
    throw error::ClientError(2335, "推荐队伍 ID: " + lang::intToText(id.value) + " 无法转换为数组索引");
  }
  // Id 1 gives 0. Id 0 gives -1, which becomes a huge unsigned index, so a caller must compare the
  // result with its list's size, as get_name does.
  return static_cast<std::size_t>(lang::wrapSub(id.value, 1));
}

// The returned reference points into the record's vector and must not be kept across changeBoth or
// applyPartySaveData, which may reallocate it. An unknown row fails in getCharacters before the
// index is examined.
lang::Option<save::PartyCharacterSaveData>& PartyLogic::slot(PartyCharacterKind kind, PartyCharacterIndex index) const {
  auto& list = getCharacters(kind);
  if (index.value < 0 || static_cast<std::size_t>(index.value) >= list.size()) {
    throw lang::TextError("no party slot " + lang::intToText(kind.value) + "," + lang::intToText(index.value));
  }
  return list[static_cast<std::size_t>(index.value)];
}

// Bounds come from the stored list's actual length, so a list with fewer than three entries makes
// the higher slots throw instead of reading as empty.
lang::Option<EquipmentId>& PartyLogic::equipmentSlot(lang::Int index) const {
  auto& list = saveData->equipmentIds;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw lang::TextError("no equipment slot " + lang::intToText(index));
  }
  return list[static_cast<std::size_t>(index)];
}

// --- PartyPeek.

std::string PartyLogic::get_name() const {
  const std::size_t position = toIndex(id);
  const std::string base = logicAssets->getUiString("party_name");
  const std::u16string suffixes = lang::toUtf16(logicAssets->getUiString("party_name_suffix_chars"));
  if (position >= suffixes.size()) return base;
  const auto high = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto low = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  std::size_t start = position, length = 1;
  // Cutting out one half of a surrogate pair would leave invalid text, so the range is widened to
  // both units. With a pair at units 0 and 1, positions 0 and 1 both give start 0 and length 2.
  if (high(suffixes[position]) && position + 1 < suffixes.size() && low(suffixes[position + 1])) {
    length = 2;
  } else if (low(suffixes[position]) && position > 0 && high(suffixes[position - 1])) {
    start = position - 1;
    length = 2;
  }
  return base + lang::fromUtf16(std::u16string_view(suffixes).substr(start, length));
}

PartyPeek::CharacterIds PartyLogic::get_mainCharacterIds() const {
  return {getCharacterId({kMain}, {0}), getCharacterId({kMain}, {1}), getCharacterId({kMain}, {2})};
}

PartyPeek::CharacterIds PartyLogic::get_unisonCharacterIds() const {
  return {getCharacterId({kUnison}, {0}), getCharacterId({kUnison}, {1}), getCharacterId({kUnison}, {2})};
}

// Unlike getMainCharacter, which returns null for an empty slot, this fails with 2330, so callers
// can use the result without a null check.
PartyPeek::Owned PartyLogic::getLeaderCharacter() const {
  auto leader = getCharacterLogic({kMain}, {0});
  if (!leader) emptyLeader();
  return leader;
}

BattlePower PartyLogic::getBattlePower() const {
  // The owned objects must outlive the slots that point at them.
  std::array<std::shared_ptr<character::OwnedCharacterLogic>, 3> mains, unisons;
  std::array<Equipment, 3> equipments;
  std::array<BattlePowerSlot, 3> slots;
  for (lang::Int i = 0; i < static_cast<lang::Int>(kPartySlots); ++i) {
    const auto j = static_cast<std::size_t>(i);
    mains[j] = getCharacterLogic({kMain}, {i});
    // The slot keeps its null pointers and counts 0; the unison character and equipment behind an
    // empty main slot are not even looked up.
    if (!mains[j]) continue;
    unisons[j] = getCharacterLogic({kUnison}, {i});
    equipments[j] = getEquipment(i);
    slots[j] = {mains[j].get(), unisons[j].get(), equipments[j].get()};
  }
  return BattlePowerTools::total(slots);
}

// Each of the three lists gets exactly one entry per slot, None included, so equal positions still
// belong together. A unison character or equipment behind an empty main slot is exported too,
// whereas getBattlePower leaves it out.
BattleParty PartyLogic::getBattleParty() const {
  BattleParty party;
  for (lang::Int i = 0; i < static_cast<lang::Int>(kPartySlots); ++i) {
    const auto main = getCharacterLogic({kMain}, {i});
    party.characters.push_back(main ? lang::Some(main->getBattleCharacter()) : lang::Option<BattleCharacterData>(lang::None));
    const auto unison = getCharacterLogic({kUnison}, {i});
    party.unison_characters.push_back(unison ? lang::Some(unison->getBattleCharacter())
                                             : lang::Option<BattleCharacterData>(lang::None));
    const auto equipment = getEquipment(i);
    party.equipments.push_back(equipment ? lang::Some(equipment->getBattleEquipment())
                                         : lang::Option<BattleEquipmentData>(lang::None));
  }
  return party;
}

// Builds a new object from the party's present state; later edits to the record call for another
// call.
std::shared_ptr<const BattlePartyLogic> PartyLogic::getBattlePartyPeek() const {
  return std::make_shared<const BattlePartyLogic>(getBattleParty(), logicAssets);
}

// --- Slot queries.

lang::Int PartyLogic::mainLength() const {
  lang::Int n = 0;
  for (const auto& s : saveData->characters) n += s.isSome() ? 1 : 0;
  return n;
}

// Hands out the record's own list, so whatever a caller writes there bypasses the leader checks.
PartyLogic::Slots& PartyLogic::getCharacters(PartyCharacterKind kind) const {
  if (kind.value == kMain) return saveData->characters;
  if (kind.value == kUnison) return saveData->unison_characters;
  throw lang::TextError("no party row " + lang::intToText(kind.value));
}

lang::Option<CharacterId> PartyLogic::getCharacterId(PartyCharacterKind kind, PartyCharacterIndex index) const {
  return idOf(slot(kind, index));
}

std::shared_ptr<character::OwnedCharacterLogic> PartyLogic::getCharacterLogic(PartyCharacterKind kind,
                                                                              PartyCharacterIndex index) const {
  const auto character = getCharacterId(kind, index);
  return character.isSome() ? player->getOwnedCharacter(character.get()) : nullptr;
}

bool PartyLogic::contains(CharacterId character) const {
  for (const auto* list : {&saveData->characters, &saveData->unison_characters}) {
    for (const auto& s : *list) {
      if (s.isSome() && s.get().id == character) return true;
    }
  }
  return false;
}

// Looks at the character rows only; empty equipment slots do not matter. One empty entry in either
// row is enough for false.
bool PartyLogic::isFull() const {
  for (const auto* list : {&saveData->characters, &saveData->unison_characters}) {
    for (const auto& s : *list) {
      if (s.isNone()) return false;
    }
  }
  return true;
}

// From slot 1 the steps 1, 2, 0 try slots 2, 0 and 1, so a sole occupied slot returns itself.
lang::Int PartyLogic::next(lang::Int from) const {
  for (const lang::Int step : {1, 2, 0}) {
    const lang::Int i = slotAfter(from, step);
    if (exists({kMain}, {i})) return i;
  }
  throw error::ClientError(2332, "队伍是空的");
}

// Two steps forward in a ring of three is one step back: from slot 1 the order is 0, 2, 1.
lang::Int PartyLogic::previous(lang::Int from) const {
  for (const lang::Int step : {2, 1, 0}) {
    const lang::Int i = slotAfter(from, step);
    if (exists({kMain}, {i})) return i;
  }
  throw error::ClientError(2332, "队伍是空的");
}

// Empty slots are kept as None so that each id stays at its slot's position, which
// PartyCharacterComparisonTools::equals depends on.
PartyCharacterComparisonData PartyLogic::getCharacterComparisonData() const {
  PartyCharacterComparisonData data;
  for (const auto& s : saveData->characters) data.mainCharacters.push_back(idOf(s));
  for (const auto& s : saveData->unison_characters) data.unisonCharacters.push_back(idOf(s));
  return data;
}

std::array<std::shared_ptr<const character::BattleCharacterLogic>, 3> PartyLogic::getUnitedCharacters() const {
  std::array<std::shared_ptr<const character::BattleCharacterLogic>, 3> out;
  for (lang::Int i = 0; i < static_cast<lang::Int>(kPartySlots); ++i) {
    const auto main = getCharacterLogic({kMain}, {i});
    if (!main) continue;
    const auto unison = getCharacterLogic({kUnison}, {i});
    std::shared_ptr<const character::BattleCharacterLogic> partner;
    // The partner is built without a partner or equipment of its own; the slot's equipment goes to
    // the main character alone.
    if (unison) partner = std::make_shared<const character::BattleCharacterLogic>(unison->getBattleCharacter(), logicAssets);
    out[static_cast<std::size_t>(i)] = std::make_shared<const character::BattleCharacterLogic>(
        main->getBattleCharacter(), logicAssets, std::move(partner), getEquipment(i));
  }
  return out;
}

// --- Equipment slots.

PartyLogic::Equipment PartyLogic::getEquipment(lang::Int index) const {
  const auto& e = equipmentSlot(index);
  return e.isSome() ? player->getOwnedEquipment(e.get()) : nullptr;
}

std::array<PartyLogic::Equipment, 3> PartyLogic::getEquipments() const {
  return {getEquipment(0), getEquipment(1), getEquipment(2)};
}

// The link between character and equipment is their shared position, so a character found only in
// a unison slot yields null.
PartyLogic::Equipment PartyLogic::getEquipmentByMainCharacter(CharacterId character) const {
  for (lang::Int i = 0; i < static_cast<lang::Int>(kPartySlots); ++i) {
    const auto held = getCharacterId({kMain}, {i});
    if (held.isSome() && held.get() == character) return getEquipment(i);
  }
  return nullptr;
}

// Searches no further than the first three entries and accepts a shorter list, unlike
// equipmentSlot, which throws past the end.
lang::Option<lang::Int> PartyLogic::getCharacterIndexByEquipment(EquipmentId equipment) const {
  const auto& list = saveData->equipmentIds;
  for (std::size_t i = 0; i < list.size() && i < kPartySlots; ++i) {
    if (list[i].isSome() && list[i].get() == equipment) return lang::Some(static_cast<lang::Int>(i));
  }
  return lang::None;
}

// --- Changes.

void PartyLogic::validateParty() const {
  if (!exists({kMain}, {0})) emptyLeader();
}

void PartyLogic::applyRemove(PartyCharacterKind kind, PartyCharacterIndex index) const {
  auto& s = slot(kind, index);
  // Refuses main slot 0 itself, and also any other slot while main slot 0 is already empty. The
  // slot is resolved first, so a bad place reports its own error before this one.
  if (!isRemovablePlace(kind, index) || !exists({kMain}, {0})) emptyLeader();
  s = lang::None;
}

void PartyLogic::applyPartySaveData(const save::PartySaveData& record) const {
  // An empty character list counts as an empty leader too. The test has to precede the
  // assignments, since the old lists are gone after them.
  if (entry(record.characters, 0).isNone()) emptyLeader();
  saveData->characters = record.characters;
  saveData->unison_characters = record.unison_characters;
  saveData->equipmentIds = record.equipmentIds;
  saveData->party_edited = record.party_edited;
}

// Both rows end up with exactly three entries: mains {11, 12} become 11, 12, None, and a fourth id
// would be dropped. Equipment slots are untouched, so some may now sit behind an empty main slot;
// autoRemoveEquipments clears those.
void PartyLogic::changeBoth(const std::vector<CharacterId>& mains, const std::vector<CharacterId>& unisons) const {
  const auto fill = [](Slots& list, const std::vector<CharacterId>& ids) {
    list.resize(kPartySlots, lang::None);
    for (std::size_t j = 0; j < kPartySlots; ++j) {
      list[j] = j < ids.size() ? lang::Some(save::PartyCharacterSaveData{ids[j]})
                               : lang::Option<save::PartyCharacterSaveData>(lang::None);
    }
  };
  fill(saveData->characters, mains);
  fill(saveData->unison_characters, unisons);
}

void PartyLogic::applyEquipmentChange(lang::Int index, EquipmentId equipment) const {
  auto& target = equipmentSlot(index);
  // Looked up first: an equipment the player does not own changes nothing.
  player->getOwnedEquipment(equipment);
  // Emptied before the search so that the search cannot stop at the target itself. Moving
  // equipment 7 from slot 2 to slot 0 clears slot 0, finds and clears slot 2, then writes 7 into
  // slot 0. What the target held before is unequipped, not exchanged.
  target = lang::None;
  if (const auto held = getCharacterIndexByEquipment(equipment); held.isSome()) equipmentSlot(held.get()) = lang::None;
  target = lang::Some(equipment);
}

void PartyLogic::applyEquipmentRemove(lang::Int index) const { equipmentSlot(index) = lang::None; }

void PartyLogic::applyAllEquipmentsRemove() const {
  for (auto& e : saveData->equipmentIds) e = lang::None;
}

// Checks every stored entry instead of stopping at the first match; an id the party does not hold
// changes nothing.
void PartyLogic::removeEquipmentById(EquipmentId equipment) const {
  for (auto& e : saveData->equipmentIds) {
    if (e.isSome() && e.get() == equipment) e = lang::None;
  }
}

std::vector<EquipmentId> PartyLogic::autoRemoveEquipments() const {
  std::vector<EquipmentId> removed;
  for (lang::Int i = 0; i < static_cast<lang::Int>(kPartySlots); ++i) {
    auto& e = equipmentSlot(i);
    if (e.isSome() && !exists({kMain}, {i})) {
      // The id is recorded before the slot is cleared, as it could not be read afterwards. With
      // main slot 1 empty, equipment {21, 22, None} becomes {21, None, None} and the result is
      // {22}.
      removed.push_back(e.get());
      e = lang::None;
    }
  }
  return removed;
}

}  // namespace vavuzav::common::data::party
