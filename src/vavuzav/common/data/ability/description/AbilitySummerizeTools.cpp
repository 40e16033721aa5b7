/*
 * Resolves a trigger puller or an effect target into party slot numbers, in two parallel families.
 * The "referred" methods look only at the kind and the owner's position; the getIndexList ones
 * also take the party and drop slots whose member fails the kind's character groups. In both, a
 * TriggerPuller target is handed on to the puller method of the same family, so the caller has to
 * supply the puller for that target. Nothing is kept between calls.
 */
#include "vavuzav/common/data/ability/description/AbilitySummerizeTools.hpp"

#include <algorithm>
#include <string>

namespace vavuzav::common::data::ability::description {
namespace {

using P = AbilityTriggerPullerKind;
using T = AbilityTargetKind;

// A null result means that the puller has no groups field at all; a pointer to a None option means
// a multi-member puller that sets no restriction. Callers rely on telling the two apart. The
// pointer reaches into the puller and is valid no longer than it.
const lang::Option<OrCharacterGroup>* pullerGroups(const AbilityTriggerPullerKind& puller) {
  if (const auto* p = puller.getIf<P::OneOfExceptMyself>()) return &p->groups;
  if (const auto* p = puller.getIf<P::OneOfParty>()) return &p->groups;
  if (const auto* p = puller.getIf<P::TotalOfExceptMyself>()) return &p->groups;
  if (const auto* p = puller.getIf<P::TotalOfParty>()) return &p->groups;
  return nullptr;
}

bool exceptsOwner(const AbilityTriggerPullerKind& puller) {
  return puller.is<P::OneOfExceptMyself>() || puller.is<P::TotalOfExceptMyself>();
}

}  // namespace

AbilitySummerizeTools::Slots AbilitySummerizeTools::getIndexiesExcept(lang::Int position) {
  Slots slots;
  // Position 1 gives {0, 2}; a position outside 0 to 2 removes nothing and gives all three slots.
  for (lang::Int s = 0; s < 3; ++s)
    if (s != position) slots.push_back(s);
  return slots;
}

AbilitySummerizeTools::Slots AbilitySummerizeTools::getRefferedIndexListFromAbilityTriggerPullerKind(
    lang::Int position, const AbilityTriggerPullerKind& puller) {
  if (pullerGroups(puller) == nullptr) return {position};  // Myself and a one-member puller
  if (exceptsOwner(puller)) return getIndexiesExcept(position);
  return {0, 1, 2};
}

AbilitySummerizeTools::Slots AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(
    lang::Int position, const AbilityTargetKind& target, const AbilityTriggerPullerKind* puller) {
  if (target.is<T::Myself>()) return {position};
  if (target.is<T::ExceptMyself>() || target.is<T::UnisonParty>() || target.is<T::MinHpAbsoluteExceptMyself>() ||
      target.is<T::MinHpRelativeExceptMyself>())
    return getIndexiesExcept(position);
  if (const auto* m = target.getIf<T::Member>()) return {m->slot};
  if (target.is<T::TriggerPuller>()) {
    if (puller == nullptr) throw createNoTriggerPullerError();
    return getRefferedIndexListFromAbilityTriggerPullerKind(position, *puller);
  }
  // Has to be settled before the fall-through, which would give the whole party.
  if (target.is<T::Multiball>()) return {};
  return {0, 1, 2};  // Party, MinHpAbsolute, MinHpRelative
}

AbilitySummerizeTools::Slots AbilitySummerizeTools::getIndexListFromAbilityTriggerPullerKind(
    lang::Int position, const Members& members, const AbilityTriggerPullerKind& puller) {
  const auto* groups = pullerGroups(puller);
  if (groups == nullptr) return {position};
  // The owner is left out by slot, not by group: OneOfExceptMyself at position 1 can give only
  // slots from {0, 2}, even if the owner matches the groups.
  return getIndexListFromOrCharacterGroup(members, *groups, exceptsOwner(puller) ? Slots{position} : Slots{});
}

AbilitySummerizeTools::Slots AbilitySummerizeTools::getIndexListFromAbilityTargetKind(
    lang::Int position, const Members& members, const AbilityTargetKind& target,
    const AbilityTriggerPullerKind* puller) {
  if (target.is<T::Myself>()) return {position};
  if (const auto* e = target.getIf<T::ExceptMyself>())
    return getIndexListFromOrCharacterGroup(members, e->groups, {position});
  if (const auto* p = target.getIf<T::Party>()) return getIndexListFromOrCharacterGroup(members, p->groups, {});
  if (const auto* u = target.getIf<T::UnisonParty>()) {
    // A position outside 0 to 2 must not index the array, so it counts as an empty slot. The
    // conditional yields a temporary pointer, which the const reference keeps alive.
    const auto& owner = position >= 0 && position < 3 ? members[static_cast<std::size_t>(position)] : nullptr;
    const auto partner = owner ? owner->get_unisonCharacter() : nullptr;
    // The groups are tested on the unison partner, yet the slot returned is the owner's.
    if (partner && partner->matchCharacterGroup(u->groups)) return {position};
    return {};
  }
  if (const auto* m = target.getIf<T::Member>()) return {m->slot};
  if (target.is<T::TriggerPuller>()) {
    if (puller == nullptr) throw createNoTriggerPullerError();
    return getIndexListFromAbilityTriggerPullerKind(position, members, *puller);
  }
  if (target.is<T::Multiball>()) return {};
  if (target.is<T::MinHpAbsolute>() || target.is<T::MinHpRelative>())
    return getIndexListFromOrCharacterGroup(members, lang::None, {});
  return getIndexListFromOrCharacterGroup(members, lang::None, {position});
}

AbilitySummerizeTools::Slots AbilitySummerizeTools::getIndexListFromOrCharacterGroup(
    const Members& members, const lang::Option<OrCharacterGroup>& groups, const Slots& excepted) {
  Slots slots;
  for (lang::Int s = 0; s < 3; ++s) {
    if (std::find(excepted.begin(), excepted.end(), s) != excepted.end()) continue;
    const auto& member = members[static_cast<std::size_t>(s)];
    // With groups, null is tested before the call on the member. Without them an empty slot stays
    // in, so excepting {1} gives {0, 2} even for a party of nulls.
    if (groups.isSome() && (member == nullptr || !member->matchCharacterGroup(groups.get()))) continue;
    slots.push_back(s);
  }
  return slots;
}

error::ClientError AbilitySummerizeTools::createNoTriggerPullerError() {
  return error::ClientError(kNoTriggerPullerCode, std::string("master data invalid. triggerPuller is none."));
}

}  // namespace vavuzav::common::data::ability::description
