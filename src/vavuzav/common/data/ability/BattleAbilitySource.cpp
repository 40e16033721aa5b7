/*
 * Sorts typed rules into the four battle lists, for a party member through add and for a multiball
 * through addFromMultiball. Each instant or continuous rule first has its precondition settled: a
 * make-up test is answered at once, a During condition is stored with the rule. Then the rule's
 * own trigger picks the list. Calls append and never clear, so the lists keep the order in which
 * rules were added.
 */
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"

#include <optional>
#include <string>

#include "lang/Show.hpp"
#include "vavuzav/common/data/ability/InitialAbilityCountTools.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability {
namespace {

using instant::InitialAbilityTriggerKind;
using pre::AbilityPreconditionKind;
using BattlePrecondition = lang::Option<during::DuringAbilityTriggerKind>;

// The battle precondition a rule keeps, or nullopt when its party make-up
// test leaves it out: a count of 0 or less drops the rule.
std::optional<BattlePrecondition> settle(const AbilityPreconditionKind& precondition,
                                         const BattleCharacterForAbility& character,
                                         const BattlePartyForAbility& party, lang::Int memberIndex) {
  // Two levels of absence are in play: nullopt means the rule is dropped, while a present but
  // empty precondition means it runs unconditionally. A count of 2 therefore gives the same result
  // as a count of 1.
  if (const auto* i = precondition.getIf<AbilityPreconditionKind::Initial>()) {
    if (InitialAbilityCountTools::count(i->trigger, character, party, memberIndex) <= 0) return std::nullopt;
    return BattlePrecondition(lang::None);
  }
  return BattlePrecondition(lang::Some(precondition.as<AbilityPreconditionKind::During>().trigger));
}

// Being noreturn, it lets the callers carry on below the call knowing that the kind is Always.
[[noreturn]] void notForMultiball(const InitialAbilityTriggerKind& kind) {
  throw error::ClientError(3502, "指定了协力球无法指定的Trigger。(" + lang::show(kind) + ")");
}

// The multiball counterpart of settle. With no party to count over it cannot drop a rule: it
// returns a precondition or throws.
BattlePrecondition settleForMultiball(const AbilityPreconditionKind& precondition) {
  if (const auto* i = precondition.getIf<AbilityPreconditionKind::Initial>()) {
    if (!i->trigger.is<InitialAbilityTriggerKind::Always>()) notForMultiball(i->trigger);
    return lang::None;
  }
  return lang::Some(precondition.as<AbilityPreconditionKind::During>().trigger);
}

}  // namespace

void BattleAbilitySource::add(AbilityOrigin origin, const AbilityTrigger& rule,
                              const BattleCharacterForAbility& character, const BattlePartyForAbility& party,
                              lang::Int memberIndex) {
  using T = instant::InstantAbilityTriggerKind;
  if (const auto* i = rule.getIf<AbilityTrigger::Instant>()) {
    const auto& source = *i->source;
    const auto kept = settle(source.precondition, character, party, memberIndex);
    // Tests the outer optional only; a kept rule without a battle precondition still passes.
    if (!kept) return;
    if (const auto* initial = source.trigger.getIf<T::Initial>()) {
      // An InitialAbility has no place for a battle precondition, so storing the rule would
      // silently lose the condition.
      if (kept->isSome()) {
        throw error::ClientError(2307, "前提条件“时间段”和战斗前触发能力无效:" + character.get_stringId() + ":" +
                                           lang::show(initial->trigger));
      }
      // These counts come from the trigger, not from the precondition settled above, and are not
      // tested against 0: a rule whose precondition counts 1 and whose trigger counts 0 is still
      // stored, with 0.
      initialAbilities.push_back(instant::InitialAbility{
          origin, initial->initialKind, source.content,
          InitialAbilityCountTools::count(initial->trigger, character, party, memberIndex),
          InitialAbilityCountTools::countWithoutLimit(initial->trigger, character, party, memberIndex)});
      return;
    }
    const auto& battle = source.trigger.as<T::Battle>();
    instantAbilities.push_back(
        instant::InstantBattleAbility{origin, *kept, battle.trigger, battle.triggerLimit, source.content});
    return;
  }
  if (const auto* d = rule.getIf<AbilityTrigger::During>()) {
    const auto& source = *d->source;
    const auto kept = settle(source.precondition, character, party, memberIndex);
    if (!kept) return;
    duringAbilities.push_back(during::DuringBattleAbility{origin, *kept, source.trigger, source.content});
    return;
  }
  // Opening rules carry no precondition, so neither the origin, the character nor the party is
  // used for them.
  openingAbilities.push_back(rule.as<AbilityTrigger::Opening>().kind);
}

void BattleAbilitySource::addFromMultiball(AbilityOrigin origin, const AbilityTrigger& rule) {
  using T = instant::InstantAbilityTriggerKind;
  if (const auto* i = rule.getIf<AbilityTrigger::Instant>()) {
    const auto& source = *i->source;
    // Settled before the trigger is looked at, so a make-up test other than Always raises 3502
    // whatever the trigger is.
    const auto kept = settleForMultiball(source.precondition);
    if (const auto* initial = source.trigger.getIf<T::Initial>()) {
      if (kept.isSome()) {
        throw error::ClientError(2307, "前提条件“时间段”和战斗前触发能力无效(协力球):" + lang::show(initial->trigger));
      }
      // Reached only without a During precondition; the trigger has to be Always as well, since
      // there is no party to count.
      if (!initial->trigger.is<InitialAbilityTriggerKind::Always>()) notForMultiball(initial->trigger);
      // Both counts, limited and unlimited, are fixed at 1 in place of the party counts that add
      // works out.
      initialAbilities.push_back(instant::InitialAbility{origin, initial->initialKind, source.content, 1, 1});
      return;
    }
    const auto& battle = source.trigger.as<T::Battle>();
    instantAbilities.push_back(
        instant::InstantBattleAbility{origin, kept, battle.trigger, battle.triggerLimit, source.content});
    return;
  }
  if (const auto* d = rule.getIf<AbilityTrigger::During>()) {
    const auto& source = *d->source;
    // The precondition is settled while the element is being built, so if it throws, nothing has
    // been appended.
    duringAbilities.push_back(
        during::DuringBattleAbility{origin, settleForMultiball(source.precondition), source.trigger, source.content});
    return;
  }
  throw error::ClientError(3502, "指定了协力球无法指定的AbilityTrigger.Opening。(" + lang::show(rule) + ")");
}

}  // namespace vavuzav::common::data::ability
