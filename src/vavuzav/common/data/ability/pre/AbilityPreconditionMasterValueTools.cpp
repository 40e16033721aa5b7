/*
 * Translates an ability precondition as written in the master data into the kind the ability rules
 * work with. The constructor index selects a case, which resolves its character groups or trigger
 * puller through the assets and its threshold through the power. The result is one of two
 * families: Initial, or During, which is split into Character triggers with a puller and Battle
 * triggers without one. Many master names collapse into one trigger that differs only by target,
 * sign or a flag. Nothing is stored, so the result depends on the three arguments alone.
 */
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKindTools.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"

namespace vavuzav::common::data::ability::pre {
namespace {

using M = AbilityPreconditionMasterValue;
using I = instant::InitialAbilityTriggerKind;
using V = instant::PartyCharacterVarietyKind;
using D = during::DuringAbilityTriggerKind;
using DC = during::DuringCharacterAbilityTriggerKind;
using DB = during::DuringBattleAbilityTriggerKind;
using T = character::condition::ConditionTargetKind;
using S = character::condition::ConditionSign;
using character::condition::ElementTargetKind;

// These three helpers wrap a trigger in its family, so that a case names only the trigger itself.
// Arguments are taken by value and moved on into the result.
AbilityPreconditionKind initial(I kind) { return AbilityPreconditionKind::Initial{std::move(kind)}; }
AbilityPreconditionKind character(AbilityTriggerPullerKind puller, DC trigger) {
  return AbilityPreconditionKind::During{D::Character{std::move(puller), std::move(trigger)}};
}
AbilityPreconditionKind battle(DB trigger) { return AbilityPreconditionKind::During{D::Battle{std::move(trigger)}}; }

}  // namespace

// One case per master name, in declared order; within a case the groups or
// the puller are resolved before the threshold.
AbilityPreconditionKind AbilityPreconditionMasterValueTools::resolve(const AbilityPreconditionMasterValue& value,
                                                                     const AbilityPowerValue& power,
                                                                     const master::runtime::ILogicAssetContainer& assets) {
  // The lambdas capture by reference and are used only within this call. Power enters through n
  // and r alone, so a case that uses neither gives the same result at every power.
  const auto groups = [&](const std::vector<CharacterGroupId>& ids) { return OrCharacterGroupTools::resolve(ids, assets); };
  const auto puller = [&](const AbilityTriggerPullerMasterValue& p) { return AbilityTriggerPullerKindTools::resolve(p, assets); };
  // n resolves a threshold to an integer, for counts such as members, combos or enemies. r keeps
  // the value as resolve returns it and serves only the two Hp cases.
  const auto n = [&](const AbilityPowerPair& pair) { return power.resolveAsInt(pair); };
  const auto r = [&](const AbilityPowerPair& pair) { return power.resolve(pair); };
  // The case numbers are constructor indexes, so the type named in as<> must be the constructor
  // with that index. A constructor inserted in the middle shifts each number after it, and the
  // cases must shift along.
  switch (value.index()) {
    case 0:  // Always
      return initial(I::Always{});
    case 1:  // Member
      // Braces evaluate their elements from left to right, so the groups are resolved before the
      // threshold, as the order stated above requires. Parentheses would not promise that.
      return initial(I::Member{groups(value.as<M::Member>().value.character_groups), n(value.as<M::Member>().value.threshold), lang::Some(1)});
    case 2:  // MySelf
      // MySelf and UnisonMyself carry groups but no threshold, so power has no effect on them.
      return initial(I::MySelf{groups(value.as<M::MySelf>().value.character_groups)});
    case 3:  // UnisonMyself
      return initial(I::UnisonMyself{groups(value.as<M::UnisonMyself>().value.character_groups)});
    case 4:  // ElementVariety
      // The three variety cases share one trigger and differ only in what is counted: elements,
      // races or specialities. They name no groups, so only the threshold has to be resolved.
      return initial(I::Variety{V::Element, n(value.as<M::ElementVariety>().value.threshold), lang::Some(1)});
    case 5:  // RaceVariety
      return initial(I::Variety{V::Race, n(value.as<M::RaceVariety>().value.threshold), lang::Some(1)});
    case 6:  // SpecialityVariety
      return initial(I::Variety{V::Speciality, n(value.as<M::SpecialityVariety>().value.threshold), lang::Some(1)});
    case 7:  // HpHigh
    {
      // The puller goes into a local first because C++ leaves the order in which function
      // arguments are evaluated open. Written inside the call, the threshold could be resolved
      // before it, and a different error could surface when both fail.
      auto p = puller(value.as<M::HpHigh>().value.trigger_puller);
      // The flag tells the two directions apart: false for the high case, true for the low one.
      // Combo and Enemy follow the same convention, so a swapped flag would turn the condition
      // round.
      return character(std::move(p), DC::Hp{r(value.as<M::HpHigh>().value.threshold), false});
    }
    case 8:  // HpLow
    {
      auto p = puller(value.as<M::HpLow>().value.trigger_puller);
      return character(std::move(p), DC::Hp{r(value.as<M::HpLow>().value.threshold), true});
    }
    case 9:  // ComboHigh
      return battle(DB::Combo{n(value.as<M::ComboHigh>().value.threshold), false});
    case 10:  // ComboLow
      return battle(DB::Combo{n(value.as<M::ComboLow>().value.threshold), true});
    case 11:  // Fever
      return battle(DB::Fever{});
    case 12:  // Multiball
      // Multiball has no low counterpart, so its trigger takes a threshold and no direction flag.
      return battle(DB::Multiball{n(value.as<M::Multiball>().value.threshold)});
    case 13:  // ConditionAll
      // Condition cases have no threshold in the master value; both numbers are fixed at 1. Only
      // the puller needs resolving, so it can stand directly in the call without a local. Both
      // covers either sign, while the next two cases narrow the same target to Bad and Good.
      return character(puller(value.as<M::ConditionAll>().value.trigger_puller), DC::Condition{T::All{S::Both}, 1, lang::Some(1)});
    case 14:  // ConditionDebuff
      return character(puller(value.as<M::ConditionDebuff>().value.trigger_puller), DC::Condition{T::All{S::Bad}, 1, lang::Some(1)});
    case 15:  // ConditionBuff
      return character(puller(value.as<M::ConditionBuff>().value.trigger_puller), DC::Condition{T::All{S::Good}, 1, lang::Some(1)});
    case 16:  // ConditionAttackPointUp
      // From here on, paired names map Up to Good and Down to Bad on the same target.
      return character(puller(value.as<M::ConditionAttackPointUp>().value.trigger_puller), DC::Condition{T::AttackPoint{S::Good}, 1, lang::Some(1)});
    case 17:  // ConditionAttackPointDown
      return character(puller(value.as<M::ConditionAttackPointDown>().value.trigger_puller), DC::Condition{T::AttackPoint{S::Bad}, 1, lang::Some(1)});
    case 18:  // ConditionSkillDamageUp
      return character(puller(value.as<M::ConditionSkillDamageUp>().value.trigger_puller), DC::Condition{T::SkillDamage{S::Good}, 1, lang::Some(1)});
    case 19:  // ConditionSkillDamageDown
      return character(puller(value.as<M::ConditionSkillDamageDown>().value.trigger_puller), DC::Condition{T::SkillDamage{S::Bad}, 1, lang::Some(1)});
    case 20:  // ConditionResistanceUp
      // Resistance also needs an element target; All is fixed here because the master name singles
      // out no element.
      return character(puller(value.as<M::ConditionResistanceUp>().value.trigger_puller), DC::Condition{T::ElementResistance{ElementTargetKind::All, S::Good}, 1, lang::Some(1)});
    case 21:  // ConditionResistanceDown
      return character(puller(value.as<M::ConditionResistanceDown>().value.trigger_puller), DC::Condition{T::ElementResistance{ElementTargetKind::All, S::Bad}, 1, lang::Some(1)});
    case 22:  // ConditionDamageCut
      // Damage cut has no Up and Down pair, so the one case accepts both signs.
      return character(puller(value.as<M::ConditionDamageCut>().value.trigger_puller), DC::Condition{T::ElementDamageCut{S::Both}, 1, lang::Some(1)});
    case 23:  // ConditionInvincible
      // Invincible and the four cases after it have targets without a sign, so the target alone
      // identifies the condition.
      return character(puller(value.as<M::ConditionInvincible>().value.trigger_puller), DC::Condition{T::Invincible{}, 1, lang::Some(1)});
    case 24:  // ConditionRegeneration
      return character(puller(value.as<M::ConditionRegeneration>().value.trigger_puller), DC::Condition{T::Regeneration{}, 1, lang::Some(1)});
    case 25:  // ConditionPoison
      return character(puller(value.as<M::ConditionPoison>().value.trigger_puller), DC::Condition{T::Poison{}, 1, lang::Some(1)});
    case 26:  // ConditionParalysis
      return character(puller(value.as<M::ConditionParalysis>().value.trigger_puller), DC::Condition{T::Paralysis{}, 1, lang::Some(1)});
    case 27:  // ConditionFrozen
      return character(puller(value.as<M::ConditionFrozen>().value.trigger_puller), DC::Condition{T::Frozen{}, 1, lang::Some(1)});
    case 28:  // ConditionFeverPointUp
      return character(puller(value.as<M::ConditionFeverPointUp>().value.trigger_puller), DC::Condition{T::FeverPoint{S::Good}, 1, lang::Some(1)});
    case 29:  // ConditionFeverPointDown
      return character(puller(value.as<M::ConditionFeverPointDown>().value.trigger_puller), DC::Condition{T::FeverPoint{S::Bad}, 1, lang::Some(1)});
    case 30:  // ConditionStunifyUp
      return character(puller(value.as<M::ConditionStunifyUp>().value.trigger_puller), DC::Condition{T::Stunify{S::Good}, 1, lang::Some(1)});
    case 31:  // ConditionStunifyDown
      return character(puller(value.as<M::ConditionStunifyDown>().value.trigger_puller), DC::Condition{T::Stunify{S::Bad}, 1, lang::Some(1)});
    case 32:  // ConditionCharacterSlayerUp
      return character(puller(value.as<M::ConditionCharacterSlayerUp>().value.trigger_puller), DC::Condition{T::CharacterSlayer{S::Good}, 1, lang::Some(1)});
    case 33:  // ConditionCharacterSlayerDown
      return character(puller(value.as<M::ConditionCharacterSlayerDown>().value.trigger_puller), DC::Condition{T::CharacterSlayer{S::Bad}, 1, lang::Some(1)});
    case 34:  // ConditionStanWinceSlayerUp
      // The target is called PinchSlayer although the master name says StanWinceSlayer; a search
      // for one name will not find the other.
      return character(puller(value.as<M::ConditionStanWinceSlayerUp>().value.trigger_puller), DC::Condition{T::PinchSlayer{S::Good}, 1, lang::Some(1)});
    case 35:  // ConditionStanWinceSlayerDown
      return character(puller(value.as<M::ConditionStanWinceSlayerDown>().value.trigger_puller), DC::Condition{T::PinchSlayer{S::Bad}, 1, lang::Some(1)});
    case 36:  // ConditionDebuffResistanceUp
      // Only an Up case exists for debuff resistance, and its target takes no sign.
      return character(puller(value.as<M::ConditionDebuffResistanceUp>().value.trigger_puller), DC::Condition{T::DebuffResistance{}, 1, lang::Some(1)});
    case 37:  // ConditionPiercing
      // Piercing, flying and power flip damage are battle triggers: their master values are not
      // read at all, and no puller is resolved.
      return battle(DB::Condition{T::Piercing{}, 1, lang::Some(1)});
    case 38:  // ConditionFlying
      return battle(DB::Condition{T::Flying{}, 1, lang::Some(1)});
    case 39:  // ConditionPowerFlipDamageUp
      return battle(DB::Condition{T::PowerFlipDamage{S::Good}, 1, lang::Some(1)});
    case 40:  // ConditionPowerFlipDamageDown
      return battle(DB::Condition{T::PowerFlipDamage{S::Bad}, 1, lang::Some(1)});
    case 41:  // Leader
      // Leader is a trigger of its own without groups. The next case, LeaderCharacter, instead
      // tests the character at position 0 against groups.
      return initial(I::Leader{});
    case 42:  // LeaderCharacter
      // Positions count from 0, so the leader is 0, the second character 1 and the third 2.
      return initial(I::CharacterAt{0, groups(value.as<M::LeaderCharacter>().value.character_groups)});
    case 43:  // SecondCharacter
      return initial(I::CharacterAt{1, groups(value.as<M::SecondCharacter>().value.character_groups)});
    case 44:  // ThirdCharacter
      return initial(I::CharacterAt{2, groups(value.as<M::ThirdCharacter>().value.character_groups)});
    case 45:  // EnemyHigh
      // Enemy counts use the Combo pattern: an integer threshold, then false for high and true for
      // low.
      return battle(DB::Enemy{n(value.as<M::EnemyHigh>().value.threshold), false});
    case 46:  // EnemyLow
      return battle(DB::Enemy{n(value.as<M::EnemyLow>().value.threshold), true});
    case 47:  // ConditionDirectDamageUp
      // Character conditions resume here. They stand apart from the earlier ones because the cases
      // follow the constructor order, not the kind of trigger.
      return character(puller(value.as<M::ConditionDirectDamageUp>().value.trigger_puller), DC::Condition{T::DirectDamage{S::Good}, 1, lang::Some(1)});
    case 48:  // ConditionDirectDamageDown
      return character(puller(value.as<M::ConditionDirectDamageDown>().value.trigger_puller), DC::Condition{T::DirectDamage{S::Bad}, 1, lang::Some(1)});
    case 49:  // ConditionSilence
      return character(puller(value.as<M::ConditionSilence>().value.trigger_puller), DC::Condition{T::Silence{}, 1, lang::Some(1)});
    case 50:  // Barrier
      // Barrier is a trigger beside Condition, not a condition target, so it has neither a sign
      // nor the fixed numbers.
      return character(puller(value.as<M::Barrier>().value.trigger_puller), DC::Barrier{});
    case 51:  // ConditionAdditionalDirectAttack
      return character(puller(value.as<M::ConditionAdditionalDirectAttack>().value.trigger_puller), DC::Condition{T::AdditionalDirectAttack{}, 1, lang::Some(1)});
    case 52:  // ConditionSpeedup
      // Speedup belongs with the battle triggers, unlike the character cases just before it, and
      // so has no puller.
      return battle(DB::Condition{T::Speedup{}, 1, lang::Some(1)});
    default:
      // An index beyond 52 is reported with its number instead of falling back to a default
      // precondition.
      throw lang::TextError("AbilityPreconditionMasterValue: no constructor " + std::to_string(value.index()));
  }
}

}  // namespace vavuzav::common::data::ability::pre
