// The moves of the party editor: places, the decision for a drag between
// two places, and its writing into the record.
#include <utility>

#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::party {

using master::generated::CharacterId;

namespace {

using Slot = PartyPlace::Party;

PartyPlace partyPlace(lang::Int kind, lang::Int index) { return PartyPlace::Party{{kind}, {index}}; }

PartyPlace inventoryOf(CharacterId id) { return PartyPlace::Inventory{InventoryPlaceKind::Character{id}}; }

// In a party place p0 carries the row and p1 the position within it.
bool isLeaderSlot(const Slot& s) { return s.p0.value == PartyLogic::kMain && s.p1.value == 0; }

PartySwapResult refused(PartySwapError why) { return PartySwapResult::Nothing{why}; }

[[noreturn]] void invalidSwap() { throw error::ClientError(2331, "无效的交换"); }

}  // namespace

PartyPlace PartyLogic::resolveCharacterPlace(CharacterId character) const {
  for (const lang::Int kind : {kMain, kUnison}) {
    for (lang::Int i = 0; i < 3; ++i) {
      const auto held = getCharacterId({kind}, {i});
      if (held.isSome() && held.get() == character) return partyPlace(kind, i);
    }
  }
  // Reached for any id in neither row; whether the player owns the character is not checked here.
  return inventoryOf(character);
}

// Main slot 0 comes first in the search, so a party without a leader gets one before anything else
// is filled.
lang::Option<PartyPlace> PartyLogic::getNextEmptyPlace(bool withUnison) const {
  for (const lang::Int kind : {kMain, kUnison}) {
    if (kind == kUnison && !withUnison) break;
    for (lang::Int i = 0; i < 3; ++i) {
      if (!exists({kind}, {i})) return lang::Some(partyPlace(kind, i));
    }
  }
  return lang::None;
}

void PartyLogic::joinCharacter(CharacterId character, bool withUnison) const {
  if (contains(character)) return;
  const auto place = getNextEmptyPlace(withUnison);
  // With no free slot the call ends silently and the character stays out. The contains test above
  // matters because an inventory swap writes the id without looking for it in other slots.
  if (place.isSome()) applySwap(inventoryOf(character), place.get());
}

// Only decides and writes nothing; the places in a Swap result are meant for applySwap. A slot
// outside the stored rows throws instead of being refused.
PartySwapResult PartyLogic::resolveSwap(const PartyPlace& first, const PartyPlace& second) const {
  const auto* a = first.getIf<PartyPlace::Party>();
  const auto* b = second.getIf<PartyPlace::Party>();
  if (a && b) {
    const auto ca = getCharacterId(a->p0, a->p1);
    const auto cb = getCharacterId(b->p0, b->p1);
    // Two different slots never hold one character: equal contents are the
    // same slot or two empty ones.
    if (*a == *b || (ca.isNone() && cb.isNone())) return refused(PartySwapError::Nonsense);
    if (ca.isNone() && isLeaderSlot(*b)) return refused(PartySwapError::EmptyLeader);
    if (isLeaderSlot(*a) && cb.isNone()) return refused(PartySwapError::EmptyLeader);
    return PartySwapResult::Swap{first, second};
  }
  if (!a && !b) return refused(PartySwapError::Nonsense);
  const Slot& s = a ? *a : *b;
  const auto& inventory = (a ? second : first).as<PartyPlace::Inventory>().value;
  const auto* cell = inventory.getIf<InventoryPlaceKind::Character>();
  if (!cell) return refused(PartySwapError::Nonsense);
  const CharacterId c = cell->value;
  const auto held = getCharacterId(s.p0, s.p1);
  if (held.isSome() && held.get() == c) return refused(PartySwapError::Nonsense);
  // The character shown in an inventory cell may already sit in the party. If 9 is in unison slot
  // 1 and is dropped on main slot 2 holding 4, the result swaps those two slots, so 4 goes to
  // unison slot 1 and 9 is not held twice.
  const PartyPlace from = resolveCharacterPlace(c);
  const auto* fromSlot = from.getIf<PartyPlace::Party>();
  // Moving the leader into an empty slot would send that emptiness back to main slot 0.
  if (held.isNone() && fromSlot && isLeaderSlot(*fromSlot)) return refused(PartySwapError::EmptyLeader);
  return PartySwapResult::Swap{from, PartyPlace(s)};
}

// Repeats the leader check itself, so it also holds for callers such as joinCharacter that skip
// resolveSwap.
void PartyLogic::applySwap(const PartyPlace& first, const PartyPlace& second) const {
  const auto* a = first.getIf<PartyPlace::Party>();
  const auto* b = second.getIf<PartyPlace::Party>();
  if (a && b) {
    auto& sa = slot(a->p0, a->p1);
    auto& sb = slot(b->p0, b->p1);
    // Main slot 0 after the exchange: what the other place holds when it is
    // one of the two, else what it holds now.
    const bool leaderEmpty = isLeaderSlot(*a)   ? sb.isNone()
                             : isLeaderSlot(*b) ? sa.isNone()
                                                : !exists({kMain}, {0});
    if (leaderEmpty) throw error::ClientError(2330, "队长不能为空栏");
    // Exchanging with an empty slot amounts to a move, as the None travels the other way.
    // Equipment stays at its position.
    std::swap(sa, sb);
    return;
  }
  if (!a && !b) invalidSwap();
  const Slot& s = a ? *a : *b;
  const auto& inventory = (a ? second : first).as<PartyPlace::Inventory>().value;
  const auto* cell = inventory.getIf<InventoryPlaceKind::Character>();
  if (!cell) invalidSwap();
  auto& target = slot(s.p0, s.p1);
  // Filling main slot 0 is exempt, since that is how an empty leader slot gets its character.
  if (!isLeaderSlot(s) && !exists({kMain}, {0})) throw error::ClientError(2330, "队长不能为空栏");
  // Overwrites the slot, so the character it held leaves the party. The new id must not be in
  // another slot already; callers ensure this through contains or resolveCharacterPlace.
  target = lang::Some(save::PartyCharacterSaveData{cell->value});
}

// Looking up the character's present place first turns the call into a slot exchange when it is
// already a member, and into a plain write when it is not.
void PartyLogic::applySwapById(PartyCharacterKind kind, PartyCharacterIndex index, CharacterId character) const {
  applySwap(partyPlace(kind.value, index.value), resolveCharacterPlace(character));
}

}  // namespace vavuzav::common::data::party
