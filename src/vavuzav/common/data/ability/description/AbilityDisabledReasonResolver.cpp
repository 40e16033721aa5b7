/*
 * Checks one rule against a party and writes a text for each requirement the party does not meet.
 * The rule is split by kind into its precondition, trigger and effect target, and each part either
 * compares a count asked of the party or names slots to look at. Slot questions all end in one
 * shared check, which tells a slot without a member from a member outside the required groups.
 * Texts reach the caller's list through a single function that drops repeats, so a trigger and a
 * target failing for the same cause can yield one text. The object is not changed after
 * construction, so one resolver can serve many rules of the same party.
 */
#include "vavuzav/common/data/ability/description/AbilityDisabledReasonResolver.hpp"

#include <algorithm>

#include "vavuzav/common/data/ability/description/AbilityContentCondition.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilitySummerizeTools.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vavuzav::common::data::ability::description {

// The phrase generator is built with a null second argument, so its phrases here are made without
// an ability difference.
AbilityDisabledReasonResolver::AbilityDisabledReasonResolver(const master::runtime::ILogicAssetContainer& logicAssets,
                                                             const BattlePartyForAbility& party)
    : party_(&party), logicAssets_(&logicAssets), descriptionGenerater_(logicAssets, nullptr) {
  // The party must offer at least three entries, since the array size drives the loop. A slot
  // without a member is kept as a null pointer, which the later checks test for.
  const auto all = party.get_allCharacters();
  for (std::size_t s = 0; s < battleCharacterLogics_.size(); ++s) battleCharacterLogics_[s] = all[s];
}

void AbilityDisabledReasonResolver::resolve(const AbilityTrigger& trigger, lang::Int position,
                                            Reasons& reasons) const {
  if (const auto* i = trigger.getIf<AbilityTrigger::Instant>()) {
    const auto& source = *i->source;
    // The effect target is worked out first because the precondition and trigger phrases take it
    // as well. Content that yields no target skips the target check below.
    const auto target = AbilityContentCondition::getInstantTargetKind(source.content);
    resolvePrecondition(source.precondition, position, reasons, target);
    resolveInstant(source.trigger, position, reasons, target);
    if (target.isSome()) resolveTarget(target.get(), position, reasons);
  } else if (const auto* d = trigger.getIf<AbilityTrigger::During>()) {
    const auto& source = *d->source;
    const auto target = AbilityContentCondition::getDuringTargetKind(source.content);
    resolvePrecondition(source.precondition, position, reasons, target);
    // Unlike the instant branch, no target is handed over, because this path reports only on the
    // puller.
    resolveDuring(source.trigger, position, reasons);
    if (target.isSome()) resolveTarget(target.get(), position, reasons);
  }
  // An opening rule acts before the quest, whoever is in the party.
}

// Precondition kinds other than these two add nothing.
void AbilityDisabledReasonResolver::resolvePrecondition(const pre::AbilityPreconditionKind& precondition,
                                                        lang::Int position, Reasons& reasons,
                                                        const ContentTarget& contentTarget) const {
  using K = pre::AbilityPreconditionKind;
  if (const auto* i = precondition.getIf<K::Initial>()) {
    // The start kind only shapes the wording of the trigger phrase. The precondition path passes
    // 0, while an instant trigger passes its own initialKind.
    resolveInitial(0, i->trigger, position, reasons, contentTarget);
  } else if (const auto* d = precondition.getIf<K::During>()) {
    resolveDuring(d->trigger, position, reasons);
  }
}

void AbilityDisabledReasonResolver::resolveInstant(const instant::InstantAbilityTriggerKind& trigger,
                                                   lang::Int position, Reasons& reasons,
                                                   const ContentTarget& contentTarget) const {
  using K = instant::InstantAbilityTriggerKind;
  if (const auto* i = trigger.getIf<K::Initial>()) {
    resolveInitial(i->initialKind, i->trigger, position, reasons, contentTarget);
  } else if (const auto* b = trigger.getIf<K::Battle>()) {
    resolveInstantBattle(b->trigger, position, reasons);
  }
}

void AbilityDisabledReasonResolver::resolveInstantBattle(const instant::InstantBattleAbilityTriggerKind& trigger,
                                                         lang::Int position, Reasons& reasons) const {
  using K = instant::InstantBattleAbilityTriggerKind;
  // Stays null for the kinds that name no puller, and for a Condition whose optional puller is
  // absent; nothing is reported then. Otherwise it points into the trigger, so no puller is
  // copied.
  const AbilityTriggerPullerKind* puller = nullptr;
  if (const auto* c = trigger.getIf<K::CharacterCount>()) puller = &c->puller;
  if (const auto* e = trigger.getIf<K::OneOfEnemyCharacterCount>()) puller = &e->puller;
  if (const auto* h = trigger.getIf<K::HpLow>()) puller = &h->puller;
  if (const auto* h = trigger.getIf<K::HealHigh>()) puller = &h->puller;
  if (const auto* c = trigger.getIf<K::Condition>(); c != nullptr && c->puller.isSome()) puller = &c->puller.get();
  if (puller != nullptr) resolveTriggerPuller(*puller, position, reasons, false);
}

// The kinds are tried in order: Always can't fail, Member and Variety compare counts and return,
// and the rest need the trigger phrase. A kind matched by none of the branches adds nothing.
void AbilityDisabledReasonResolver::resolveInitial(lang::Int startKind, const instant::InitialAbilityTriggerKind& trigger,
                                                   lang::Int position, Reasons& reasons,
                                                   const ContentTarget& contentTarget) const {
  using K = instant::InitialAbilityTriggerKind;
  if (trigger.is<K::Always>()) return;
  if (const auto* m = trigger.getIf<K::Member>()) {
    const lang::Int count = party_->matchCharacterGroup(m->groups);
    // The text carries the count the party has, not the threshold. With a threshold of 3 and 2
    // matching members the reason shows 2; with 3 members nothing is added.
    if (count < m->threshold)
      addReason(reasons, descriptionGenerater_.fields()
                             .text("target", quoteIfNeed(descriptionGenerater_.stringfyCharacterGroups(m->groups.value, false)))
                             .number("count", count)
                             .of("ability_disabled_reason_member_shortage"));
    return;
  }
  if (const auto* v = trigger.getIf<K::Variety>()) {
    const lang::Int count = party_->getVariety(v->varietyKind);
    if (count < v->threshold)
      addReason(reasons, descriptionGenerater_.fields()
                             .text("target", quoteIfNeed(descriptionGenerater_.stringfyVarietyKind(v->varietyKind)))
                             .number("count", count)
                             .of("ability_disabled_reason_variety_shortage"));
    return;
  }
  // The remaining kinds say the rule's occasion when it is unmet.
  const auto unmatched = [&] {
    // Kept in a lambda so that the paths that do not need the phrase, such as a leader rule owned
    // by slot 0, return without building it.
    return stringfyUnmatchedTrigger(
        descriptionGenerater_.stringfyInstantTriggerInitial(startKind, trigger, true, contentTarget));
  };
  if (trigger.is<K::Leader>()) {
    if (position == 0) return;
    // The range test must come before the array access. A member in slot 1 or 2 gets the short
    // text about not being the leader; an empty slot or a position outside 0 to 2 gets the general
    // unmatched trigger text.
    const bool filled = position > 0 && position < 3 && battleCharacterLogics_[static_cast<std::size_t>(position)];
    addReason(reasons, filled ? logicAssets_->getUiString("ability_disabled_reason_not_leader") : unmatched());
    return;
  }
  // From here on the phrase serves as the header, which appears only if the slot asked about turns
  // out to be empty.
  const std::string header = unmatched();
  if (const auto* s = trigger.getIf<K::MySelf>()) {
    resolveCharacterGroups(header, {position}, lang::Some(s->groups), false, reasons);
  } else if (const auto* u = trigger.getIf<K::UnisonMyself>()) {
    // The slot is the owner's, but the true flag makes the check look at that member's unison
    // partner.
    resolveCharacterGroups(header, {position}, lang::Some(u->groups), true, reasons);
  } else if (const auto* c = trigger.getIf<K::CharacterAt>()) {
    // The slot comes from the trigger itself, so the owner's position plays no part.
    resolveCharacterGroups(header, {c->position}, lang::Some(c->groups), false, reasons);
  }
}

void AbilityDisabledReasonResolver::resolveDuring(const during::DuringAbilityTriggerKind& trigger, lang::Int position,
                                                  Reasons& reasons) const {
  if (const auto* c = trigger.getIf<during::DuringAbilityTriggerKind::Character>())
    resolveTriggerPuller(c->puller, position, reasons, true);
}

void AbilityDisabledReasonResolver::resolveTriggerPuller(const AbilityTriggerPullerKind& puller, lang::Int position,
                                                         Reasons& reasons, bool continuous) const {
  using P = AbilityTriggerPullerKind;
  // The owner is the puller here, so there is no other member to look for.
  if (puller.is<P::Myself>()) return;
  const std::string header = stringfyNoTarget(descriptionGenerater_.stringfyTriggerPuller(puller, continuous));
  const auto slots = AbilitySummerizeTools::getRefferedIndexListFromAbilityTriggerPullerKind(position, puller);
  // None means no group is required, so one member in a referred slot is enough. Pullers other
  // than the four below keep it that way.
  lang::Option<OrCharacterGroup> groups = lang::None;
  if (const auto* p = puller.getIf<P::OneOfExceptMyself>()) groups = p->groups;
  if (const auto* p = puller.getIf<P::OneOfParty>()) groups = p->groups;
  if (const auto* p = puller.getIf<P::TotalOfExceptMyself>()) groups = p->groups;
  if (const auto* p = puller.getIf<P::TotalOfParty>()) groups = p->groups;
  resolveCharacterGroups(header, slots, groups, false, reasons);
}

void AbilityDisabledReasonResolver::resolveTarget(const AbilityTargetKind& target, lang::Int position,
                                                  Reasons& reasons) const {
  using T = AbilityTargetKind;
  // These targets are not checked against the slots, so they never give a reason.
  if (target.is<T::Myself>() || target.is<T::TriggerPuller>() || target.is<T::Multiball>() ||
      target.is<T::MinHpAbsolute>() || target.is<T::MinHpRelative>())
    return;
  const std::string header = stringfyNoTarget(descriptionGenerater_.stringfyAbilityTarget(target));
  const auto slots = AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(position, target, nullptr);
  lang::Option<OrCharacterGroup> groups = lang::None;
  bool unison = false;
  if (const auto* e = target.getIf<T::ExceptMyself>()) groups = e->groups;
  if (const auto* p = target.getIf<T::Party>()) groups = p->groups;
  // This target always brings groups, and they apply to the unison partners instead of the main
  // members.
  if (const auto* u = target.getIf<T::UnisonParty>()) {
    groups = lang::Some(u->groups);
    unison = true;
  }
  resolveCharacterGroups(header, slots, groups, unison, reasons);
}

void AbilityDisabledReasonResolver::resolveCharacterGroups(const std::string& header,
                                                           const std::vector<lang::Int>& slots,
                                                           const lang::Option<OrCharacterGroup>& groups, bool unison,
                                                           Reasons& reasons) const {
  bool found = false;
  std::vector<std::string> missed;
  for (const lang::Int s : slots) {
    // Slot numbers outside 0 to 2 are skipped before they can index the array, and count as if
    // nobody were there.
    if (s < 0 || s >= 3) continue;
    std::shared_ptr<const BattleCharacterForAbility> subject = battleCharacterLogics_[static_cast<std::size_t>(s)];
    // A member without a partner becomes null here, so for a unison check its slot counts as
    // empty.
    if (subject && unison) subject = subject->get_unisonCharacter();
    if (!subject) continue;
    if (groups.isNone() || subject->matchCharacterGroup(groups.get())) {
      found = true;
    } else {
      missed.push_back(slotLabel(s, unison));
    }
  }
  // One match is enough. With slots 0, 1 and 2 where only slot 1 matches, the other two are not
  // reported.
  if (found) return;
  // Reached when nobody was met in the referred slots, including when the slot list itself is
  // empty.
  if (missed.empty()) {
    addReason(reasons, header);
    return;
  }
  // Reading the groups needs no test here: a label is stored only when groups were given, since
  // without them a member counts as found.
  addReason(reasons,
            descriptionGenerater_.fields()
                .text("characters", stringfyCharacterIndexes(missed))
                .text("groups", quoteIfNeed(descriptionGenerater_.stringfyCharacterGroups(groups.get().value, false)))
                .of("ability_disabled_reason_not_in_group"));
}

// Slot 0 has its own leader text; the others are numbered from 1 for display, so slot 2 is shown
// as 3.
std::string AbilityDisabledReasonResolver::slotLabel(lang::Int slot, bool unison) const {
  if (slot == 0)
    return logicAssets_->getUiString(unison ? "ability_disabled_reason_leader_unison"
                                            : "ability_disabled_reason_leader_main");
  return descriptionGenerater_.fields()
      .number("index", slot + 1)
      .of(unison ? "ability_disabled_reason_member_unison" : "ability_disabled_reason_member_main");
}

std::string AbilityDisabledReasonResolver::stringfyUnmatchedTrigger(const std::string& phrase) const {
  return descriptionGenerater_.fields().text("trigger", quoteIfNeed(phrase)).of("ability_disabled_reason_unmatched_trigger");
}

std::string AbilityDisabledReasonResolver::stringfyNoTarget(const std::string& phrase) const {
  return descriptionGenerater_.fields().text("target", quoteIfNeed(phrase)).of("ability_disabled_reason_no_target");
}

std::string AbilityDisabledReasonResolver::stringfyCharacterIndexes(const std::vector<std::string>& labels) const {
  std::string text;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    // A separator goes before each label but the first, and is_last marks the one before the final
    // label. Three labels get a plain separator and then a last one; two labels get only the last
    // one.
    if (!text.empty())
      text += descriptionGenerater_.fields()
                  .flag("is_last", k + 1 == labels.size())
                  .of("ability_disabled_reason_neither_separator");
    text += labels[k];
  }
  return text;
}

std::string AbilityDisabledReasonResolver::quoteIfNeed(const std::string& text) const {
  const std::string open = logicAssets_->getUiString("ability_disabled_reason_open_quote");
  // The open quote is searched for anywhere in the text, so a phrase with a quoted part in its
  // middle is also left as it is.
  if (text.find(open) != std::string::npos) return text;
  return open + text + logicAssets_->getUiString("ability_disabled_reason_close_quote");
}

void AbilityDisabledReasonResolver::addReason(Reasons& reasons, const std::string& text) {
  // Compares whole texts with a linear search, and keeps the order in which reasons were first
  // found. Passing the same list for several rules therefore also merges repeats between them.
  if (std::find(reasons.begin(), reasons.end(), text) == reasons.end()) reasons.push_back(text);
}

}  // namespace vavuzav::common::data::ability::description
