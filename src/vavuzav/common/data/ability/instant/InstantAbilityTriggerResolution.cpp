/*
 * Resolves the trigger of an instant rule by table lookup. The index of the master value's
 * constructor picks a row of kRecipes; the row supplies the fixed values of that name and a
 * recipe, and the recipe picks a branch of one switch. The branch reads the record fields it needs
 * through pointers gathered beforehand, and wraps the result either as an initial trigger, which
 * carries the initial kind, or as a battle trigger, which carries the limit. A field that a recipe
 * needs and the record lacks is reported as an error when it is read.
 */
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerResolution.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "lang/EnumParameters.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKindTools.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"
#include "vavuzav/common/data/ability/instant/ConditionSelector.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKindTools.hpp"

namespace vavuzav::common::data::ability::instant {
namespace {
namespace triggerRecipes {

using M = InstantAbilityTriggerMasterValue;
using K = InstantAbilityTriggerKind;
using I = InitialAbilityTriggerKind;
using B = InstantBattleAbilityTriggerKind;
using T = character::condition::ConditionTargetKind;
using S = character::condition::ConditionSign;
using V = PartyCharacterVarietyKind;

// Each value is one branch of the switch in resolveTrigger, and many names share a branch. A new
// value needs its own case there, or its rows end in the error after the switch.
enum class Recipe : std::uint8_t {
  Always, Leader, Member, MySelf, UnisonMyself, CharacterAt, Variety,
  Count, CharacterCount, OneOfEnemyCharacterCount, Combo, HpLow, HealHigh, ElapsedTime,
  Condition, EnemyCondition, OneOfEnemyCondition,
};
using R = Recipe;

// `code` is the name's fixed number: the count or character-count kind, the
// slot of CharacterAt, the variety kind, or 1 for a displayed combo.
struct TriggerRecipe {
  // Position of the name among the constructors of the master union. It must equal the row's own
  // position in the table, because lookup goes by position and does not search for the name.
  std::size_t name;
  Recipe recipe;
  lang::Int code = 0;
  // Read by the Count recipe alone. It keeps apart names that share a code: PowerFlip and
  // PowerFlip1 are both code 0, with variants 0 and 1.
  lang::Int variant = 0;
  // Read by the three condition recipes alone; the other rows leave it at its default.
  ConditionSelector selector{};
};

// Turns a constructor type into its index at compile time, so a row follows its name when the
// union is reordered and the order check below can notice the mismatch.
template <class C>
constexpr std::size_t at() {
  return lang::indexOfConstructor<M, C>();
}

// Rows are indexed by constructor position, so a new name goes exactly where the union declares
// it. Codes belong to their recipe: 0 is PowerFlip under Count but Revival under CharacterCount,
// and they need not rise down the table, as MemberDirectAttack (3) stands before DamageCount (2).
// For resistances the selector's second argument is 0 in the Condition rows, while the enemy rows
// pass 1 to 6 for red, blue, yellow, green, white and black in that order.
constexpr TriggerRecipe kRecipes[] = {
    {.name = at<M::Initial>(), .recipe = R::Always},
    {.name = at<M::PowerFlip>(), .recipe = R::Count, .code = 0},
    {.name = at<M::PowerFlip1>(), .recipe = R::Count, .code = 0, .variant = 1},
    {.name = at<M::Dash>(), .recipe = R::Count, .code = 1},
    {.name = at<M::Dash1>(), .recipe = R::Count, .code = 1, .variant = 1},
    {.name = at<M::BallFlip>(), .recipe = R::Count, .code = 2},
    {.name = at<M::BallFlip1>(), .recipe = R::Count, .code = 2, .variant = 1},
    {.name = at<M::Fever>(), .recipe = R::Count, .code = 3},
    {.name = at<M::MultiballAppear>(), .recipe = R::Count, .code = 4},
    {.name = at<M::EnemyKill>(), .recipe = R::Count, .code = 5},
    {.name = at<M::EnemyKill1>(), .recipe = R::Count, .code = 5, .variant = 1},
    {.name = at<M::Combo>(), .recipe = R::Combo},
    {.name = at<M::Revival>(), .recipe = R::CharacterCount, .code = 0},
    {.name = at<M::HealCount>(), .recipe = R::CharacterCount, .code = 1},
    {.name = at<M::MemberDirectAttack>(), .recipe = R::CharacterCount, .code = 3},
    {.name = at<M::DamageCount>(), .recipe = R::CharacterCount, .code = 2},
    {.name = at<M::SkillInvoke>(), .recipe = R::CharacterCount, .code = 4},
    {.name = at<M::SkillMax>(), .recipe = R::CharacterCount, .code = 5},
    {.name = at<M::HpLow>(), .recipe = R::HpLow},
    {.name = at<M::ConditionAll>(), .recipe = R::Condition, .selector = sel<T::All>(S::Both)},
    {.name = at<M::ConditionDebuff>(), .recipe = R::Condition, .selector = sel<T::All>(S::Bad)},
    {.name = at<M::ConditionBuff>(), .recipe = R::Condition, .selector = sel<T::All>(S::Good)},
    {.name = at<M::ConditionAttackPointUp>(), .recipe = R::Condition, .selector = sel<T::AttackPoint>(S::Good)},
    {.name = at<M::ConditionAttackPointDown>(), .recipe = R::Condition, .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::ConditionSkillDamageUp>(), .recipe = R::Condition, .selector = sel<T::SkillDamage>(S::Good)},
    {.name = at<M::ConditionSkillDamageDown>(), .recipe = R::Condition, .selector = sel<T::SkillDamage>(S::Bad)},
    {.name = at<M::ConditionResistanceUp>(), .recipe = R::Condition, .selector = sel<T::ElementResistance>(S::Good, 0)},
    {.name = at<M::ConditionResistanceDown>(), .recipe = R::Condition, .selector = sel<T::ElementResistance>(S::Bad, 0)},
    {.name = at<M::ConditionDamageCut>(), .recipe = R::Condition, .selector = sel<T::ElementDamageCut>(S::Both)},
    {.name = at<M::ConditionInvincible>(), .recipe = R::Condition, .selector = sel<T::Invincible>()},
    {.name = at<M::ConditionRegeneration>(), .recipe = R::Condition, .selector = sel<T::Regeneration>()},
    {.name = at<M::ConditionPoison>(), .recipe = R::Condition, .selector = sel<T::Poison>()},
    {.name = at<M::ConditionParalysis>(), .recipe = R::Condition, .selector = sel<T::Paralysis>()},
    {.name = at<M::ConditionFrozen>(), .recipe = R::Condition, .selector = sel<T::Frozen>()},
    {.name = at<M::ConditionFeverPointUp>(), .recipe = R::Condition, .selector = sel<T::FeverPoint>(S::Good)},
    {.name = at<M::ConditionFeverPointDown>(), .recipe = R::Condition, .selector = sel<T::FeverPoint>(S::Bad)},
    {.name = at<M::ConditionStunifyUp>(), .recipe = R::Condition, .selector = sel<T::Stunify>(S::Good)},
    {.name = at<M::ConditionStunifyDown>(), .recipe = R::Condition, .selector = sel<T::Stunify>(S::Bad)},
    {.name = at<M::ConditionCharacterSlayerUp>(), .recipe = R::Condition, .selector = sel<T::CharacterSlayer>(S::Good)},
    {.name = at<M::ConditionCharacterSlayerDown>(), .recipe = R::Condition, .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::ConditionStanWinceSlayerUp>(), .recipe = R::Condition, .selector = sel<T::PinchSlayer>(S::Good)},
    {.name = at<M::ConditionStanWinceSlayerDown>(), .recipe = R::Condition, .selector = sel<T::PinchSlayer>(S::Bad)},
    {.name = at<M::ConditionDebuffResistanceUp>(), .recipe = R::Condition, .selector = sel<T::DebuffResistance>()},
    {.name = at<M::ConditionPiercing>(), .recipe = R::Condition, .selector = sel<T::Piercing>()},
    {.name = at<M::ConditionFlying>(), .recipe = R::Condition, .selector = sel<T::Flying>()},
    {.name = at<M::ConditionPowerFlipDamageUp>(), .recipe = R::Condition, .selector = sel<T::PowerFlipDamage>(S::Good)},
    {.name = at<M::ConditionPowerFlipDamageDown>(), .recipe = R::Condition, .selector = sel<T::PowerFlipDamage>(S::Bad)},
    {.name = at<M::Member>(), .recipe = R::Member},
    {.name = at<M::MySelf>(), .recipe = R::MySelf},
    {.name = at<M::UnisonMyself>(), .recipe = R::UnisonMyself},
    {.name = at<M::ElementVariety>(), .recipe = R::Variety, .code = static_cast<lang::Int>(V::Element)},
    {.name = at<M::RaceVariety>(), .recipe = R::Variety, .code = static_cast<lang::Int>(V::Race)},
    {.name = at<M::SpecialityVariety>(), .recipe = R::Variety, .code = static_cast<lang::Int>(V::Speciality)},
    {.name = at<M::PowerFlipLv1>(), .recipe = R::Count, .code = 6},
    {.name = at<M::PowerFlipLv2>(), .recipe = R::Count, .code = 7},
    {.name = at<M::PowerFlipLv3>(), .recipe = R::Count, .code = 8},
    {.name = at<M::Leader>(), .recipe = R::Leader},
    {.name = at<M::ConditionDirectDamageUp>(), .recipe = R::Condition, .selector = sel<T::DirectDamage>(S::Good)},
    {.name = at<M::ConditionDirectDamageDown>(), .recipe = R::Condition, .selector = sel<T::DirectDamage>(S::Bad)},
    {.name = at<M::ConditionSilence>(), .recipe = R::Condition, .selector = sel<T::Silence>()},
    {.name = at<M::ComboDisplay>(), .recipe = R::Combo, .code = 1},
    {.name = at<M::LeaderCharacter>(), .recipe = R::CharacterAt, .code = 0},
    {.name = at<M::SecondCharacter>(), .recipe = R::CharacterAt, .code = 1},
    {.name = at<M::ThirdCharacter>(), .recipe = R::CharacterAt, .code = 2},
    {.name = at<M::ConditionAdditionalDirectAttack>(), .recipe = R::Condition, .selector = sel<T::AdditionalDirectAttack>()},
    {.name = at<M::ConditionSpeedup>(), .recipe = R::Condition, .selector = sel<T::Speedup>()},
    {.name = at<M::FeverPointAddedByAbility>(), .recipe = R::Count, .code = 9},
    {.name = at<M::ElapsedTime>(), .recipe = R::ElapsedTime},
    {.name = at<M::HealHigh>(), .recipe = R::HealHigh},
    {.name = at<M::EnemyConditionAll>(), .recipe = R::EnemyCondition, .selector = sel<T::All>(S::Both)},
    {.name = at<M::EnemyConditionDebuff>(), .recipe = R::EnemyCondition, .selector = sel<T::All>(S::Bad)},
    {.name = at<M::EnemyConditionBuff>(), .recipe = R::EnemyCondition, .selector = sel<T::All>(S::Good)},
    {.name = at<M::EnemyConditionAttackPointUp>(), .recipe = R::EnemyCondition, .selector = sel<T::AttackPoint>(S::Good)},
    {.name = at<M::EnemyConditionAttackPointDown>(), .recipe = R::EnemyCondition, .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::EnemyConditionResistanceAllUp>(), .recipe = R::EnemyCondition, .selector = sel<T::AllElementResistance>(S::Good)},
    {.name = at<M::EnemyConditionResistanceRedUp>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 1)},
    {.name = at<M::EnemyConditionResistanceBlueUp>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 2)},
    {.name = at<M::EnemyConditionResistanceYellowUp>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 3)},
    {.name = at<M::EnemyConditionResistanceGreenUp>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 4)},
    {.name = at<M::EnemyConditionResistanceWhiteUp>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 5)},
    {.name = at<M::EnemyConditionResistanceBlackUp>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 6)},
    {.name = at<M::EnemyConditionResistanceAllDown>(), .recipe = R::EnemyCondition, .selector = sel<T::AllElementResistance>(S::Bad)},
    {.name = at<M::EnemyConditionResistanceRedDown>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 1)},
    {.name = at<M::EnemyConditionResistanceBlueDown>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 2)},
    {.name = at<M::EnemyConditionResistanceYellowDown>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 3)},
    {.name = at<M::EnemyConditionResistanceGreenDown>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 4)},
    {.name = at<M::EnemyConditionResistanceWhiteDown>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 5)},
    {.name = at<M::EnemyConditionResistanceBlackDown>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 6)},
    {.name = at<M::EnemyConditionDamageCut>(), .recipe = R::EnemyCondition, .selector = sel<T::ElementDamageCut>(S::Both)},
    {.name = at<M::EnemyConditionInvincible>(), .recipe = R::EnemyCondition, .selector = sel<T::Invincible>()},
    {.name = at<M::EnemyConditionRegeneration>(), .recipe = R::EnemyCondition, .selector = sel<T::Regeneration>()},
    {.name = at<M::EnemyConditionPoison>(), .recipe = R::EnemyCondition, .selector = sel<T::Poison>()},
    {.name = at<M::EnemyConditionParalysis>(), .recipe = R::EnemyCondition, .selector = sel<T::Paralysis>()},
    {.name = at<M::EnemyConditionFrozen>(), .recipe = R::EnemyCondition, .selector = sel<T::Frozen>()},
    {.name = at<M::EnemyConditionCharacterSlayerUp>(), .recipe = R::EnemyCondition, .selector = sel<T::CharacterSlayer>(S::Good)},
    {.name = at<M::EnemyConditionCharacterSlayerDown>(), .recipe = R::EnemyCondition, .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::EnemyConditionDebuffResistanceUp>(), .recipe = R::EnemyCondition, .selector = sel<T::PinchSlayer>(S::Good)},
    {.name = at<M::SkillHit>(), .recipe = R::CharacterCount, .code = 6},
    {.name = at<M::OneOfEnemyConditionAll>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::All>(S::Both)},
    {.name = at<M::OneOfEnemyConditionDebuff>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::All>(S::Bad)},
    {.name = at<M::OneOfEnemyConditionBuff>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::All>(S::Good)},
    {.name = at<M::OneOfEnemyConditionAttackPointUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::AttackPoint>(S::Good)},
    {.name = at<M::OneOfEnemyConditionAttackPointDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::OneOfEnemyConditionResistanceAllUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::AllElementResistance>(S::Good)},
    {.name = at<M::OneOfEnemyConditionResistanceRedUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 1)},
    {.name = at<M::OneOfEnemyConditionResistanceBlueUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 2)},
    {.name = at<M::OneOfEnemyConditionResistanceYellowUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 3)},
    {.name = at<M::OneOfEnemyConditionResistanceGreenUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 4)},
    {.name = at<M::OneOfEnemyConditionResistanceWhiteUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 5)},
    {.name = at<M::OneOfEnemyConditionResistanceBlackUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Good, 6)},
    {.name = at<M::OneOfEnemyConditionResistanceAllDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::AllElementResistance>(S::Bad)},
    {.name = at<M::OneOfEnemyConditionResistanceRedDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 1)},
    {.name = at<M::OneOfEnemyConditionResistanceBlueDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 2)},
    {.name = at<M::OneOfEnemyConditionResistanceYellowDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 3)},
    {.name = at<M::OneOfEnemyConditionResistanceGreenDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 4)},
    {.name = at<M::OneOfEnemyConditionResistanceWhiteDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 5)},
    {.name = at<M::OneOfEnemyConditionResistanceBlackDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementResistance>(S::Bad, 6)},
    {.name = at<M::OneOfEnemyConditionDamageCut>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::ElementDamageCut>(S::Both)},
    {.name = at<M::OneOfEnemyConditionInvincible>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::Invincible>()},
    {.name = at<M::OneOfEnemyConditionRegeneration>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::Regeneration>()},
    {.name = at<M::OneOfEnemyConditionPoison>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::Poison>()},
    {.name = at<M::OneOfEnemyConditionParalysis>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::Paralysis>()},
    {.name = at<M::OneOfEnemyConditionFrozen>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::Frozen>()},
    {.name = at<M::OneOfEnemyConditionCharacterSlayerUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::CharacterSlayer>(S::Good)},
    {.name = at<M::OneOfEnemyConditionCharacterSlayerDown>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::OneOfEnemyConditionDebuffResistanceUp>(), .recipe = R::OneOfEnemyCondition, .selector = sel<T::PinchSlayer>(S::Good)},
    {.name = at<M::OneOfEnemySkillHit>(), .recipe = R::OneOfEnemyCharacterCount, .code = 6},
};

// Two checks are needed. The loop catches a swapped, repeated or surplus row, since no valid name
// index can match a position past the last name; the size comparison catches rows missing at the
// end, which the loop alone would accept.
constexpr bool inDeclaredOrder() {
  for (std::size_t i = 0; i < std::size(kRecipes); ++i)
    if (kRecipes[i].name != i) return false;
  return std::size(kRecipes) == M::kCount;
}
static_assert(inDeclaredOrder(), "one recipe per trigger name, in the declared order");

// The fields of the name's record, where it has them.
struct Fields {
  // These pointers own nothing and lead into the record inside the master value, so they must not
  // outlive it. Null means that the record type has no such field, not that the field is empty.
  const AbilityTriggerPullerMasterValue* puller = nullptr;
  const std::vector<CharacterGroupId>* groups = nullptr;
  const AbilityPowerPair* threshold = nullptr;
  const lang::Option<lang::Int>* limit = nullptr;
};

// A name's one parameter is its record (`value`): the walk is compiled once
// per record type, not once per name.
Fields fieldsOf(const M& value) {
  // Starts with all pointers null, which is also the result for a name without parameters.
  Fields f;
  // The addresses taken inside the lambda are used after it returns, so the walk has to pass
  // references into the value itself and not temporary copies.
  lang::withParameters(value, [&f](const auto&... parameter) {
    if constexpr (sizeof...(parameter) == 1) {
      // The comma fold over a pack of one yields that single parameter as a reference; the size
      // test above keeps it from being formed for an empty pack.
      const auto& r = (parameter, ...);
      // The presence of a field is decided at compile time for each record type, by member name.
      // Renaming a record field therefore still compiles, but leaves the pointer null and moves
      // the failure to the moment a recipe reads it.
      if constexpr (requires { r.trigger_puller; }) f.puller = &r.trigger_puller;
      if constexpr (requires { r.character_groups; }) f.groups = &r.character_groups;
      if constexpr (requires { r.threshold; }) f.threshold = &r.threshold;
      if constexpr (requires { r.trigger_limit; }) f.limit = &r.trigger_limit;
    }
  });
  return f;
}

// The single gate through which recipes reach record fields. A null pointer becomes an error
// naming the trigger's constructor instead of an invalid dereference; otherwise the reference
// returned still points into the record.
template <class F>
const F& field(const F* f, const M& value) {
  if (f == nullptr)
    throw lang::TextError("the record of " + std::string(M::kConstructors[value.index()]) +
                          " lacks a field its recipe reads");
  return *f;
}

InstantAbilityTriggerKind resolveTrigger(const InstantAbilityTriggerMasterValue& value, const AbilityPowerValue& power,
                                         const master::runtime::ILogicAssetContainer& assets, bool onlyReal,
                                         lang::Int initialKind) {
  // This plain array access relies on the order check above: with it, every constructor index has
  // a row and that row belongs to the name.
  const TriggerRecipe& row = kRecipes[value.index()];
  const Fields f = fieldsOf(value);
  // The readers below are lambdas so that a field is resolved only when a branch calls them. A
  // record may lack whatever its recipe never asks for, and the order of the calls decides which
  // failure is reported first.
  const auto puller = [&] { return AbilityTriggerPullerKindTools::resolve(field(f.puller, value), assets); };
  const auto groups = [&] { return OrCharacterGroupTools::resolve(field(f.groups, value), assets); };
  // Gives the threshold at this power as a whole number, halves upward, so 12.5 becomes 13. HpLow
  // goes around this reader.
  const auto threshold = [&] { return power.resolveAsInt(field(f.threshold, value)); };
  // Returns a copy of the option, so the trigger built from it does not depend on the record's
  // lifetime.
  const auto limit = [&] { return field(f.limit, value); };
  // Wraps a trigger judged at the start with the caller's initial kind. It reads no limit, so the
  // branches that want one put it inside the kind themselves.
  const auto initial = [&](I kind) -> K { return K::Initial{initialKind, std::move(kind)}; };
  // Every battle trigger needs a limit field in its record. The kind arrives already resolved, so
  // a bad puller or threshold is reported before a missing limit.
  const auto battle = [&](B kind) -> K { return K::Battle{std::move(kind), limit()}; };
  switch (row.recipe) {
    // Uses no record field at all, so it works for a name that has no parameter. Leader below is
    // the same.
    case R::Always:
      return initial(I::Always{});
    case R::Leader:
      return initial(I::Leader{});
    // Groups, threshold and limit are read in that order, and the locals make it explicit. If both
    // the groups and the limit fail, the error is the one for the groups.
    case R::Member: {
      auto g = groups();
      const lang::Int n = threshold();
      return initial(I::Member{std::move(g), n, limit()});
    }
    case R::MySelf:
      return initial(I::MySelf{groups()});
    case R::UnisonMyself:
      return initial(I::UnisonMyself{groups()});
    // The slot comes from the name and counts from zero: LeaderCharacter is 0, SecondCharacter 1
    // and ThirdCharacter 2. Unlike the Leader recipe, this one also needs character groups.
    case R::CharacterAt:
      return initial(I::CharacterAt{row.code, groups()});
    // The code was stored by casting the variety enumerator to a number, so casting it back
    // restores the same enumerator. The braces evaluate from left to right, so the threshold is
    // read before the limit.
    case R::Variety:
      return initial(I::Variety{static_cast<V>(row.code), threshold(), limit()});
    // Counts without a puller. EnemyKill1, for example, becomes a Count with code 5, the record's
    // threshold, the caller's only-real flag and variant 1, and the wrapper then adds the limit.
    case R::Count:
      return battle(B::Count{row.code, threshold(), onlyReal, row.variant});
    // The puller is resolved into a local first, so its failure comes ahead of the threshold's.
    case R::CharacterCount: {
      auto p = puller();
      return battle(B::CharacterCount{std::move(p), row.code, threshold(), onlyReal});
    }
    // Takes the same fields as CharacterCount but has no place for the only-real flag, so that
    // flag has no effect on these triggers.
    case R::OneOfEnemyCharacterCount: {
      auto p = puller();
      return battle(B::OneOfEnemyCharacterCount{std::move(p), row.code, threshold()});
    }
    // The code serves as a flag here: ComboDisplay has 1 and gives true, while Combo keeps the
    // default 0 and gives false.
    case R::Combo:
      return battle(B::Combo{threshold(), row.code == 1});
    // The threshold is taken from power.resolve directly and not through the whole-number reader,
    // so it is not rounded here the way HealHigh's is.
    case R::HpLow: {
      auto p = puller();
      return battle(B::HpLow{std::move(p), power.resolve(field(f.threshold, value))});
    }
    case R::HealHigh: {
      auto p = puller();
      return battle(B::HealHigh{std::move(p), threshold()});
    }
    case R::ElapsedTime:
      return battle(B::ElapsedTime{threshold()});
    case R::Condition: {
      // The conditions held by the party as a whole are watched without a puller.
      T target = row.selector.make();
      // Stays empty for a party target. In that case the record's puller is not even looked at, so
      // a missing or unresolvable one raises no error.
      lang::Option<AbilityTriggerPullerKind> p;
      if (!character::condition::ConditionTargetKindTools::isPartyTarget(target)) p = lang::Some(puller());
      // The target is moved only now because the party test above still had to read it; moving it
      // earlier would leave that test a moved-from value.
      return battle(B::Condition{std::move(p), std::move(target), threshold()});
    }
    // Needs only a threshold and a limit from the record, since the selector is fixed by the row.
    // The one-of-enemy recipe below reads the same fields and differs in the kind it builds.
    case R::EnemyCondition:
      return battle(B::EnemyCondition{row.selector.make(), threshold()});
    case R::OneOfEnemyCondition:
      return battle(B::OneOfEnemyCondition{row.selector.make(), threshold()});
  }
  // Reached only if a row holds a recipe that no case handles. The switch has no default label,
  // which lets compilers warn when an enumerator is left out.
  throw lang::TextError("unknown trigger recipe");
}

}  // namespace triggerRecipes
}  // namespace

// Both extra arguments matter to some recipes only: onlyReal reaches the Count and CharacterCount
// triggers, and initialKind reaches those wrapped as initial. For the others the values passed
// change nothing.
InstantAbilityTriggerKind InstantAbilityTriggerResolution::resolve(const InstantAbilityTriggerMasterValue& value,
                                                                   const AbilityPowerValue& power,
                                                                   const master::runtime::ILogicAssetContainer& assets,
                                                                   bool onlyReal, lang::Int initialKind) {
  return triggerRecipes::resolveTrigger(value, power, assets, onlyReal, initialKind);
}

}  // namespace vavuzav::common::data::ability::instant
