/*
 * Turns a named master content with its raw record into a resolved InstantAbilityContent, driven
 * by one table with a row per name. The value's constructor index picks the row, and the row's
 * recipe picks one of two paths. A shared name is copied into the lasting rules' master type and
 * resolved there; any other name has its record read into numbers, a target and groups, from which
 * the content is built. Two compile-time checks tie the table to the name list, while a row that
 * asks for a field its record lacks is found only when that name is resolved.
 */
#include "vavuzav/common/data/ability/instant/InstantAbilityContentResolution.hpp"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/EnumByIndex.hpp"
#include "lang/EnumParameters.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKindTools.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentMasterValueTools.hpp"
#include "vavuzav/common/data/ability/instant/ConditionSelector.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vavuzav::common::data::ability::instant {
namespace {
namespace contentRecipes {

using M = InstantAbilityContentMasterValue;
using CM = during::CommonAbilityContentMasterValue;
using C = InstantAbilityContent;
using CC = character::condition::ConditionChangeContent;
using CB = during::CommonAbilityBattleContent;
using CH = during::CommonAbilityCharacterContent;
using DT = InstantAbilityDurationTimeCharacterContent;
using IC = InstantAbilityInstantCharacterContent;
using IB = InstantAbilityInstantBattleContent;
using T = character::condition::ConditionTargetKind;
using S = character::condition::ConditionSign;
using character::condition::ConditionSlayerAttackKind;

// The content kind a name resolves to. Shared is a lasting effect named as
// the lasting rules name it: the one effect resolver of the lasting rules
// resolves it (`inner` is its constructor there); Common's two sides serve
// the one-shot rules' own lasting effects.
enum class Recipe : std::uint8_t {
  // A shared row needs just `name` and `inner`: resolveContent returns before its other columns
  // are read, so setting a number, an aim or a selector on it would change nothing.
  Shared,
  ConditionCharacter,
  ConditionBattle,
  CommonBattle,
  CommonCharacter,
  DurationTimeCharacter,
  InstantCharacter,
  InstantBattle,
};
// How `strength` becomes a number: the interpolated real, or the nearest
// whole number (halves upward) read plainly, as damage or as a cure.
enum class Number : std::uint8_t { Real, Whole, Damage, Cure };
// Whom the content is for: the record's target, the whole party without a
// group filter (the conditions the party holds as a whole), or nobody (a
// battle-wide content).
enum class Aim : std::uint8_t { Read, WholeParty, None };
using R = Recipe;
using N = Number;
using A = Aim;

// `inner` is the constructor index of the inner value; `element` its element
// code (the element target scale, or the character element scale of the
// enemy damages); `code` the name's fixed number: attack times, counter
// kind or damage reference.
struct ContentRecipe {
  // Index of the name in the master vocabulary. inDeclaredOrder requires it to equal the row's own
  // position, which lets resolveContent index the table directly.
  std::size_t name;
  // Decides three things at once: whether shared() or readFields() runs, which value type `inner`
  // counts in, and which wrapper the result gets.
  Recipe recipe;
  // A bare number without its type: the same index means another constructor in CC than in IC. The
  // first argument of ix in a row must therefore be the type the row's recipe builds, such as CC
  // for ConditionCharacter and DT for DurationTimeCharacter, as the compiler does not compare the
  // two.
  std::size_t inner;
  // Real leaves Read::whole empty, so a row whose inner value has an `amount` must ask for one of
  // the other three, or inner() throws.
  Number number = Number::Real;
  // With Read, the record must have a target field, or readFields throws. The rows with a
  // battle-wide recipe use None, since their wrappers take no target.
  Aim aim = Aim::Read;
  // Used by payloads with a `condition`, here the prevent and extend rows. Left out, it is
  // constructor 0 of ConditionTargetKind with sign Both, and no error is raised, so such a row has
  // to name one.
  ConditionSelector selector{};
  // The two scales differ by one: ConditionResistanceRed has 1, because 0 is all elements there,
  // while EnemyDamageByAttackRed has 0. A row copied from one group to the other needs its number
  // shifted.
  lang::Int element = 0;
  // What the number means depends on the payload: 2 is two attacks under ConditionDirectAttack2,
  // the enemy kill counter under CountUpEnemyKill and the attack as reference under
  // EnemyDamageByAttackRed.
  lang::Int code = 0;
  // Set for effects such as Invincible, Paralysis and Silence: their content gets an accumulation
  // limit of 1 even if the record holds a higher one.
  bool oneAccumulation = false;
  // Passed straight into ConditionBattle and used by no other recipe. Apart from the name, it is
  // all that tells the row of ConditionPiercingMultiballSelf from that of ConditionPiercing.
  bool multiballSelf = false;
};

// Turns a name's type into its index while compiling, so the numbers in the table follow the
// declaration by themselves when names are added or moved, and a row for a name that no longer
// exists does not compile.
template <class Name>
constexpr std::size_t at() {
  return lang::indexOfConstructor<M, Name>();
}
// Does the same for an inner value's constructor, with the type it belongs to given first: ix<CC,
// CC::Poison>() is Poison's position within CC.
template <class E, class Ctor>
constexpr std::size_t ix() {
  return lang::indexOfConstructor<E, Ctor>();
}

constexpr ContentRecipe kRecipes[] = {
    {.name = at<M::ConditionAttackPoint>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::AttackPoint>()},
    {.name = at<M::ConditionSkillDamage>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::SkillDamage>()},
    {.name = at<M::ConditionResistanceAllElement>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 0},
    {.name = at<M::ConditionResistanceRed>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 1},
    {.name = at<M::ConditionResistanceBlue>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 2},
    {.name = at<M::ConditionResistanceYellow>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 3},
    {.name = at<M::ConditionResistanceGreen>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 4},
    {.name = at<M::ConditionResistanceWhite>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 5},
    {.name = at<M::ConditionResistanceBlack>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementResistance>(), .element = 6},
    {.name = at<M::ConditionDamageCutAllElement>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 0},
    {.name = at<M::ConditionDamageCutRed>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 1},
    {.name = at<M::ConditionDamageCutBlue>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 2},
    {.name = at<M::ConditionDamageCutYellow>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 3},
    {.name = at<M::ConditionDamageCutGreen>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 4},
    {.name = at<M::ConditionDamageCutWhite>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 5},
    {.name = at<M::ConditionDamageCutBlack>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::ElementDamageCut>(), .number = N::Damage, .element = 6},
    {.name = at<M::ConditionInvincible>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Invincible>(), .oneAccumulation = true},
    {.name = at<M::ConditionRegeneration>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Regeneration>(), .number = N::Whole, .oneAccumulation = true},
    {.name = at<M::ConditionPoison>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Poison>(), .number = N::Whole},
    {.name = at<M::ConditionParalysis>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Paralysis>(), .oneAccumulation = true},
    {.name = at<M::ConditionFrozen>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Frozen>()},
    {.name = at<M::ConditionFeverPoint>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::FeverPoint>()},
    {.name = at<M::ConditionStunify>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Stunify>()},
    {.name = at<M::ConditionCharacterSlayer>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::CharacterSlayer>()},
    {.name = at<M::ConditionStunWinceSlayer>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::PinchSlayer>()},
    {.name = at<M::ConditionDebuffResistance>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::DebuffResistance>()},
    {.name = at<M::ConditionPiercing>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::Piercing>(), .aim = A::None, .oneAccumulation = true},
    {.name = at<M::ConditionFlying>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::Flying>(), .aim = A::None, .oneAccumulation = true},
    {.name = at<M::ConditionPowerFlipDamage>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::PowerFlipDamage>(), .aim = A::None},
    {.name = at<M::ConditionPiercingMultiballSelf>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::Piercing>(), .aim = A::None, .oneAccumulation = true, .multiballSelf = true},
    {.name = at<M::ConditionFlyingMultiballSelf>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::Flying>(), .aim = A::None, .oneAccumulation = true, .multiballSelf = true},
    {.name = at<M::AttackPoint>(), .recipe = R::Shared, .inner = ix<CM, CM::AttackPoint>()},
    {.name = at<M::DirectDamage>(), .recipe = R::Shared, .inner = ix<CM, CM::DirectDamage>()},
    {.name = at<M::SkillDamage>(), .recipe = R::Shared, .inner = ix<CM, CM::SkillDamage>()},
    {.name = at<M::SkillGaugeCharging>(), .recipe = R::Shared, .inner = ix<CM, CM::SkillGaugeCharging>()},
    {.name = at<M::ResistanceAllElement>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceAllElement>()},
    {.name = at<M::ResistanceRed>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceRed>()},
    {.name = at<M::ResistanceBlue>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlue>()},
    {.name = at<M::ResistanceYellow>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceYellow>()},
    {.name = at<M::ResistanceGreen>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceGreen>()},
    {.name = at<M::ResistanceWhite>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceWhite>()},
    {.name = at<M::ResistanceBlack>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlack>()},
    {.name = at<M::DamageCutAllElement>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutAllElement>()},
    {.name = at<M::DamageCutRed>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutRed>()},
    {.name = at<M::DamageCutBlue>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutBlue>()},
    {.name = at<M::DamageCutYellow>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutYellow>()},
    {.name = at<M::DamageCutGreen>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutGreen>()},
    {.name = at<M::DamageCutWhite>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutWhite>()},
    {.name = at<M::DamageCutBlack>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutBlack>()},
    {.name = at<M::FeverPoint>(), .recipe = R::Shared, .inner = ix<CM, CM::FeverPoint>()},
    {.name = at<M::Stunify>(), .recipe = R::Shared, .inner = ix<CM, CM::Stunify>()},
    {.name = at<M::CharacterSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::CharacterSlayer>()},
    {.name = at<M::StunWinceSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::StunWinceSlayer>()},
    {.name = at<M::DebuffResistance>(), .recipe = R::Shared, .inner = ix<CM, CM::DebuffResistance>()},
    {.name = at<M::PowerFlipDamage>(), .recipe = R::Shared, .inner = ix<CM, CM::PowerFlipDamage>()},
    {.name = at<M::FeverTimeExtension>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::FeverTime>(), .aim = A::None},
    {.name = at<M::AllConditionPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::AllConditionPrevent>()},
    {.name = at<M::DebuffPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::DebuffPrevent>()},
    {.name = at<M::AttackPointDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::AttackPointDownPrevent>()},
    {.name = at<M::SkillDamageDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::SkillDamageDownPrevent>()},
    {.name = at<M::ResistanceAllDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceAllDownPrevent>()},
    {.name = at<M::ResistanceRedDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceRedDownPrevent>()},
    {.name = at<M::ResistanceBlueDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlueDownPrevent>()},
    {.name = at<M::ResistanceYellowDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceYellowDownPrevent>()},
    {.name = at<M::ResistanceGreenDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceGreenDownPrevent>()},
    {.name = at<M::ResistanceWhiteDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceWhiteDownPrevent>()},
    {.name = at<M::ResistanceBlackDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlackDownPrevent>()},
    {.name = at<M::PoisonPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::PoisonPrevent>()},
    {.name = at<M::ParalysisPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::ParalysisPrevent>()},
    {.name = at<M::FrozenPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::FrozenPrevent>()},
    {.name = at<M::FeverPointDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::FeverPointDownPrevent>()},
    {.name = at<M::StunifyDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::StunifyDownPrevent>()},
    {.name = at<M::CharacterSlayerDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::CharacterSlayerDownPrevent>()},
    {.name = at<M::StanWinceSlayerDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::StanWinceSlayerDownPrevent>()},
    {.name = at<M::PowerFlipDamageDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::PowerFlipDamageDownPrevent>()},
    {.name = at<M::AllConditionPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::All>(S::Both)},
    {.name = at<M::DebuffPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::All>(S::Bad)},
    {.name = at<M::AttackPointDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::SkillDamageDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::SkillDamage>(S::Bad)},
    {.name = at<M::ResistanceAllDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::AllElementResistance>(S::Bad)},
    {.name = at<M::ResistanceRedDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 1)},
    {.name = at<M::ResistanceBlueDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 2)},
    {.name = at<M::ResistanceYellowDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 3)},
    {.name = at<M::ResistanceGreenDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 4)},
    {.name = at<M::ResistanceWhiteDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 5)},
    {.name = at<M::ResistanceBlackDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 6)},
    {.name = at<M::PoisonPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::Poison>()},
    {.name = at<M::ParalysisPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::Paralysis>()},
    {.name = at<M::FrozenPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::Frozen>()},
    {.name = at<M::FeverPointDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::FeverPoint>(S::Bad)},
    {.name = at<M::StunifyDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::Stunify>(S::Bad)},
    {.name = at<M::CharacterSlayerDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::StanWinceSlayerDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::PinchSlayer>(S::Bad)},
    {.name = at<M::PowerFlipDamageDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .aim = A::WholeParty, .selector = sel<T::PowerFlipDamage>(S::Bad)},
    {.name = at<M::AllConditionSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::AllConditionSlayer>()},
    {.name = at<M::DebuffSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::DebuffSlayer>()},
    {.name = at<M::BuffSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::BuffSlayer>()},
    {.name = at<M::AttackPointUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::AttackPointUpSlayer>()},
    {.name = at<M::AttackPointDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::AttackPointDownSlayer>()},
    {.name = at<M::ResistanceAllUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceAllUpSlayer>()},
    {.name = at<M::ResistanceRedUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceRedUpSlayer>()},
    {.name = at<M::ResistanceBlueUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlueUpSlayer>()},
    {.name = at<M::ResistanceYellowUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceYellowUpSlayer>()},
    {.name = at<M::ResistanceGreenUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceGreenUpSlayer>()},
    {.name = at<M::ResistanceWhiteUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceWhiteUpSlayer>()},
    {.name = at<M::ResistanceBlackUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlackUpSlayer>()},
    {.name = at<M::ResistanceAllDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceAllDownSlayer>()},
    {.name = at<M::ResistanceRedDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceRedDownSlayer>()},
    {.name = at<M::ResistanceBlueDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlueDownSlayer>()},
    {.name = at<M::ResistanceYellowDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceYellowDownSlayer>()},
    {.name = at<M::ResistanceGreenDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceGreenDownSlayer>()},
    {.name = at<M::ResistanceWhiteDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceWhiteDownSlayer>()},
    {.name = at<M::ResistanceBlackDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlackDownSlayer>()},
    {.name = at<M::DamageCutSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutSlayer>()},
    {.name = at<M::InvincibleSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::InvincibleSlayer>()},
    {.name = at<M::RegenerationSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::RegenerationSlayer>()},
    {.name = at<M::PoisonSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::PoisonSlayer>()},
    {.name = at<M::ParalysisSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ParalysisSlayer>()},
    {.name = at<M::FrozenSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::FrozenSlayer>()},
    {.name = at<M::CharacterSlayerUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::CharacterSlayerUpSlayer>()},
    {.name = at<M::CharacterSlayerDownSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::CharacterSlayerDownSlayer>()},
    {.name = at<M::DebuffResistanceUpSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::DebuffResistanceUpSlayer>()},
    {.name = at<M::AllConditionDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::AllConditionDirectDamageSlayer>()},
    {.name = at<M::DebuffDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::DebuffDirectDamageSlayer>()},
    {.name = at<M::BuffDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::BuffDirectDamageSlayer>()},
    {.name = at<M::AttackPointUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::AttackPointUpDirectDamageSlayer>()},
    {.name = at<M::AttackPointDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::AttackPointDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceAllUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceAllUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceRedUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceRedUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceBlueUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlueUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceYellowUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceYellowUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceGreenUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceGreenUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceWhiteUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceWhiteUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceBlackUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlackUpDirectDamageSlayer>()},
    {.name = at<M::ResistanceAllDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceAllDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceRedDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceRedDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceBlueDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlueDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceYellowDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceYellowDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceGreenDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceGreenDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceWhiteDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceWhiteDownDirectDamageSlayer>()},
    {.name = at<M::ResistanceBlackDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceBlackDownDirectDamageSlayer>()},
    {.name = at<M::DamageCutDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::DamageCutDirectDamageSlayer>()},
    {.name = at<M::InvincibleDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::InvincibleDirectDamageSlayer>()},
    {.name = at<M::RegenerationDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::RegenerationDirectDamageSlayer>()},
    {.name = at<M::PoisonDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::PoisonDirectDamageSlayer>()},
    {.name = at<M::ParalysisDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::ParalysisDirectDamageSlayer>()},
    {.name = at<M::FrozenDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::FrozenDirectDamageSlayer>()},
    {.name = at<M::CharacterSlayerUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::CharacterSlayerUpDirectDamageSlayer>()},
    {.name = at<M::CharacterSlayerDownDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::CharacterSlayerDownDirectDamageSlayer>()},
    {.name = at<M::DebuffResistanceUpDirectDamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::DebuffResistanceUpDirectDamageSlayer>()},
    {.name = at<M::PowerFlipLv1DamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::PowerFlipLv1DamageSlayer>()},
    {.name = at<M::PowerFlipLv2DamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::PowerFlipLv2DamageSlayer>()},
    {.name = at<M::PowerFlipLv3DamageSlayer>(), .recipe = R::Shared, .inner = ix<CM, CM::PowerFlipLv3DamageSlayer>()},
    {.name = at<M::AllConditionExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::All>(S::Both)},
    {.name = at<M::DebuffExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::All>(S::Bad)},
    {.name = at<M::BuffExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::All>(S::Good)},
    {.name = at<M::AttackPointUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::AttackPoint>(S::Good)},
    {.name = at<M::AttackPointDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::SkillDamageUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::SkillDamage>(S::Good)},
    {.name = at<M::SkillDamageDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::SkillDamage>(S::Bad)},
    {.name = at<M::ResistanceAllUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::AllElementResistance>(S::Good)},
    {.name = at<M::ResistanceRedUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Good, 1)},
    {.name = at<M::ResistanceBlueUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Good, 2)},
    {.name = at<M::ResistanceYellowUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Good, 3)},
    {.name = at<M::ResistanceGreenUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Good, 4)},
    {.name = at<M::ResistanceWhiteUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Good, 5)},
    {.name = at<M::ResistanceBlackUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Good, 6)},
    {.name = at<M::ResistanceAllDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::AllElementResistance>(S::Bad)},
    {.name = at<M::ResistanceRedDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Bad, 1)},
    {.name = at<M::ResistanceBlueDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Bad, 2)},
    {.name = at<M::ResistanceYellowDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Bad, 3)},
    {.name = at<M::ResistanceGreenDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Bad, 4)},
    {.name = at<M::ResistanceWhiteDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Bad, 5)},
    {.name = at<M::ResistanceBlackDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .number = N::Whole, .selector = sel<T::ElementResistance>(S::Bad, 6)},
    {.name = at<M::DamageCutExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::ElementDamageCut>(S::Both)},
    {.name = at<M::InvincibleExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Invincible>()},
    {.name = at<M::RegenerationExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Regeneration>()},
    {.name = at<M::PoisonExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Poison>()},
    {.name = at<M::ParalysisExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Paralysis>()},
    {.name = at<M::FrozenExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Frozen>()},
    {.name = at<M::FeverPointUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::FeverPoint>(S::Good)},
    {.name = at<M::FeverPointDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::FeverPoint>(S::Bad)},
    {.name = at<M::StunifyUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Stunify>(S::Good)},
    {.name = at<M::StunifyDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Stunify>(S::Bad)},
    {.name = at<M::CharacterSlayerUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::CharacterSlayer>(S::Good)},
    {.name = at<M::CharacterSlayerDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::StanWinceSlayerUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::PinchSlayer>(S::Good)},
    {.name = at<M::StanWinceSlayerDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::PinchSlayer>(S::Bad)},
    {.name = at<M::DebuffResistanceUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::DebuffResistance>()},
    {.name = at<M::PiercingExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .aim = A::WholeParty, .selector = sel<T::Piercing>()},
    {.name = at<M::FlyingExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .aim = A::WholeParty, .selector = sel<T::Flying>()},
    {.name = at<M::PowerFlipDamageUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .aim = A::WholeParty, .selector = sel<T::PowerFlipDamage>(S::Good)},
    {.name = at<M::PowerFlipDamageDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .aim = A::WholeParty, .selector = sel<T::PowerFlipDamage>(S::Bad)},
    {.name = at<M::EaseOfHeal>(), .recipe = R::Shared, .inner = ix<CM, CM::EaseOfHeal>()},
    {.name = at<M::EaseOfHealWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::EaseOfHeal>()},
    {.name = at<M::Scapegoat>(), .recipe = R::Shared, .inner = ix<CM, CM::Scapegoat>()},
    {.name = at<M::ScapegoatWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::Scapegoat>()},
    {.name = at<M::PoisonStrength>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::PoisonStrength>()},
    {.name = at<M::PowerFlipComboCountDown>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::PowerFlipComboCountDown>(), .number = N::Whole, .aim = A::None},
    {.name = at<M::DirectAttack2>(), .recipe = R::Shared, .inner = ix<CM, CM::DirectAttack2>()},
    {.name = at<M::DirectAttack3>(), .recipe = R::Shared, .inner = ix<CM, CM::DirectAttack3>()},
    {.name = at<M::CoffinBaseCountDown>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::CoffinBaseCountDown>(), .number = N::Whole},
    {.name = at<M::CoffinBaseCountUp>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::CoffinBaseCountUp>(), .number = N::Whole},
    {.name = at<M::Hp>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::Hp>()},
    {.name = at<M::RatioHeal>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::RatioHeal>()},
    {.name = at<M::FixedHeal>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::FixedHeal>(), .number = N::Cure},
    {.name = at<M::RatioDamageCurrentHp>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::RatioDamageCurrentHp>()},
    {.name = at<M::RatioDamageMaxHp>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::RatioDamageMaxHp>()},
    {.name = at<M::FixedDamage>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::FixedDamage>(), .number = N::Damage},
    {.name = at<M::SkillGauge>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::SkillGauge>()},
    {.name = at<M::AddFeverPoint>(), .recipe = R::InstantBattle, .inner = ix<IB, IB::AddFeverPoint>(), .number = N::Whole, .aim = A::None},
    {.name = at<M::ConditionDirectDamage>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::DirectDamage>()},
    {.name = at<M::DirectDamageDownPrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::DirectDamageDownPrevent>()},
    {.name = at<M::DirectDamageDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::DirectDamage>(S::Bad)},
    {.name = at<M::DirectDamageUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::DirectDamage>(S::Good)},
    {.name = at<M::DirectDamageDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::DirectDamage>(S::Bad)},
    {.name = at<M::ConditionSilence>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Silence>(), .oneAccumulation = true},
    {.name = at<M::SilencePrevent>(), .recipe = R::Shared, .inner = ix<CM, CM::SilencePrevent>()},
    {.name = at<M::SilencePreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::Silence>()},
    {.name = at<M::SilenceExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Silence>()},
    {.name = at<M::ConditionDirectAttack2>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::AdditionalDirectAttack>(), .code = 2},
    {.name = at<M::ConditionDirectAttack3>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::AdditionalDirectAttack>(), .code = 3},
    {.name = at<M::AdditionalDirectAtttackExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::AdditionalDirectAttack>()},
    {.name = at<M::AddCombo>(), .recipe = R::InstantBattle, .inner = ix<IB, IB::AddCombo>(), .number = N::Whole, .aim = A::None},
    {.name = at<M::Barrier>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::Barrier>()},
    {.name = at<M::ConditionSpeedup>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::Speedup>(), .aim = A::None},
    {.name = at<M::SpeedupExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .aim = A::WholeParty, .selector = sel<T::Speedup>()},
    {.name = at<M::Speedup>(), .recipe = R::Shared, .inner = ix<CM, CM::Speedup>()},
    {.name = at<M::ConditionAttackPointShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionAttackPointShare>()},
    {.name = at<M::ConditionSkillDamageShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionSkillDamageShare>()},
    {.name = at<M::ConditionResistanceAllShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceAllShare>()},
    {.name = at<M::ConditionResistanceRedShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceRedShare>()},
    {.name = at<M::ConditionResistanceBlueShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceBlueShare>()},
    {.name = at<M::ConditionResistanceYellowShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceYellowShare>()},
    {.name = at<M::ConditionResistanceGreenShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceGreenShare>()},
    {.name = at<M::ConditionResistanceWhiteShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceWhiteShare>()},
    {.name = at<M::ConditionResistanceBlackShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionResistanceBlackShare>()},
    {.name = at<M::ConditionFeverPointShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionFeverPointShare>()},
    {.name = at<M::ConditionStunifyShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionStunifyShare>()},
    {.name = at<M::ConditionCharacterSlayerShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionCharacterSlayerShare>()},
    {.name = at<M::ConditionStanWinceSlayerShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionStanWinceSlayerShare>()},
    {.name = at<M::ConditionDirectDamageShare>(), .recipe = R::Shared, .inner = ix<CM, CM::ConditionDirectDamageShare>()},
    {.name = at<M::SecondSkillGauge>(), .recipe = R::Shared, .inner = ix<CM, CM::SecondSkillGauge>()},
    {.name = at<M::CountUpFever>(), .recipe = R::InstantBattle, .inner = ix<IB, IB::CountUp>(), .number = N::Whole, .aim = A::None, .code = 1},
    {.name = at<M::CountUpEnemyKill>(), .recipe = R::InstantBattle, .inner = ix<IB, IB::CountUp>(), .number = N::Whole, .aim = A::None, .code = 2},
    {.name = at<M::CountUpPowerFlip>(), .recipe = R::InstantBattle, .inner = ix<IB, IB::CountUp>(), .number = N::Whole, .aim = A::None, .code = 0},
    {.name = at<M::CountUpSkillInvoke>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::CountUp>(), .number = N::Whole, .code = 0},
    {.name = at<M::EnemyDamageByAttackRed>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 0, .code = 2},
    {.name = at<M::EnemyDamageByAttackBlue>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 1, .code = 2},
    {.name = at<M::EnemyDamageByAttackYellow>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 2, .code = 2},
    {.name = at<M::EnemyDamageByAttackGreen>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 3, .code = 2},
    {.name = at<M::EnemyDamageByAttackWhite>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 4, .code = 2},
    {.name = at<M::EnemyDamageByAttackBlack>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 5, .code = 2},
    {.name = at<M::EnemyDamageByCurrentHpRed>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 0, .code = 1},
    {.name = at<M::EnemyDamageByCurrentHpBlue>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 1, .code = 1},
    {.name = at<M::EnemyDamageByCurrentHpYellow>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 2, .code = 1},
    {.name = at<M::EnemyDamageByCurrentHpGreen>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 3, .code = 1},
    {.name = at<M::EnemyDamageByCurrentHpWhite>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 4, .code = 1},
    {.name = at<M::EnemyDamageByCurrentHpBlack>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 5, .code = 1},
    {.name = at<M::EnemyDamageByMaxHpRed>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 0, .code = 0},
    {.name = at<M::EnemyDamageByMaxHpBlue>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 1, .code = 0},
    {.name = at<M::EnemyDamageByMaxHpYellow>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 2, .code = 0},
    {.name = at<M::EnemyDamageByMaxHpGreen>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 3, .code = 0},
    {.name = at<M::EnemyDamageByMaxHpWhite>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 4, .code = 0},
    {.name = at<M::EnemyDamageByMaxHpBlack>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::EnemyDamage>(), .element = 5, .code = 0},
    {.name = at<M::ResistanceToAllConditionEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToAllConditionEnemy>()},
    {.name = at<M::ResistanceToDebuffEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToDebuffEnemy>()},
    {.name = at<M::ResistanceToBuffEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToBuffEnemy>()},
    {.name = at<M::ResistanceToAttackPointUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToAttackPointUpEnemy>()},
    {.name = at<M::ResistanceToAttackPointDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToAttackPointDownEnemy>()},
    {.name = at<M::ResistanceToResistanceAllUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceAllUpEnemy>()},
    {.name = at<M::ResistanceToResistanceRedUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceRedUpEnemy>()},
    {.name = at<M::ResistanceToResistanceBlueUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceBlueUpEnemy>()},
    {.name = at<M::ResistanceToResistanceYellowUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceYellowUpEnemy>()},
    {.name = at<M::ResistanceToResistanceGreenUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceGreenUpEnemy>()},
    {.name = at<M::ResistanceToResistanceWhiteUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceWhiteUpEnemy>()},
    {.name = at<M::ResistanceToResistanceBlackUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceBlackUpEnemy>()},
    {.name = at<M::ResistanceToResistanceAllDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceAllDownEnemy>()},
    {.name = at<M::ResistanceToResistanceRedDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceRedDownEnemy>()},
    {.name = at<M::ResistanceToResistanceBlueDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceBlueDownEnemy>()},
    {.name = at<M::ResistanceToResistanceYellowDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceYellowDownEnemy>()},
    {.name = at<M::ResistanceToResistanceGreenDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceGreenDownEnemy>()},
    {.name = at<M::ResistanceToResistanceWhiteDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceWhiteDownEnemy>()},
    {.name = at<M::ResistanceToResistanceBlackDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToResistanceBlackDownEnemy>()},
    {.name = at<M::ResistanceToDamageCutEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToDamageCutEnemy>()},
    {.name = at<M::ResistanceToInvincibleEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToInvincibleEnemy>()},
    {.name = at<M::ResistanceToRegenerationEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToRegenerationEnemy>()},
    {.name = at<M::ResistanceToPoisonEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToPoisonEnemy>()},
    {.name = at<M::ResistanceToParalysisEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToParalysisEnemy>()},
    {.name = at<M::ResistanceToFrozenEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToFrozenEnemy>()},
    {.name = at<M::ResistanceToCharacterSlayerUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToCharacterSlayerUpEnemy>()},
    {.name = at<M::ResistanceToCharacterSlayerDownEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToCharacterSlayerDownEnemy>()},
    {.name = at<M::ResistanceToDebuffResistanceUpEnemy>(), .recipe = R::Shared, .inner = ix<CM, CM::ResistanceToDebuffResistanceUpEnemy>()},
    {.name = at<M::TriggerEnemyDamageByAttackRed>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 0, .code = 2},
    {.name = at<M::TriggerEnemyDamageByAttackBlue>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 1, .code = 2},
    {.name = at<M::TriggerEnemyDamageByAttackYellow>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 2, .code = 2},
    {.name = at<M::TriggerEnemyDamageByAttackGreen>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 3, .code = 2},
    {.name = at<M::TriggerEnemyDamageByAttackWhite>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 4, .code = 2},
    {.name = at<M::TriggerEnemyDamageByAttackBlack>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 5, .code = 2},
    {.name = at<M::TriggerEnemyDamageByCurrentHpRed>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 0, .code = 1},
    {.name = at<M::TriggerEnemyDamageByCurrentHpBlue>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 1, .code = 1},
    {.name = at<M::TriggerEnemyDamageByCurrentHpYellow>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 2, .code = 1},
    {.name = at<M::TriggerEnemyDamageByCurrentHpGreen>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 3, .code = 1},
    {.name = at<M::TriggerEnemyDamageByCurrentHpWhite>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 4, .code = 1},
    {.name = at<M::TriggerEnemyDamageByCurrentHpBlack>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 5, .code = 1},
    {.name = at<M::TriggerEnemyDamageByMaxHpRed>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 0, .code = 0},
    {.name = at<M::TriggerEnemyDamageByMaxHpBlue>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 1, .code = 0},
    {.name = at<M::TriggerEnemyDamageByMaxHpYellow>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 2, .code = 0},
    {.name = at<M::TriggerEnemyDamageByMaxHpGreen>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 3, .code = 0},
    {.name = at<M::TriggerEnemyDamageByMaxHpWhite>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 4, .code = 0},
    {.name = at<M::TriggerEnemyDamageByMaxHpBlack>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::TriggerEnemyDamage>(), .element = 5, .code = 0},
};

// Checks that row i describes name i. Swapping the Red and Blue rows of the condition resistances,
// at positions 3 and 4, would put index 4 at position 3 and give false; without the check each of
// the two names would quietly build the other's content.
constexpr bool inDeclaredOrder() {
  for (std::size_t i = 0; i < std::size(kRecipes); ++i)
    if (kRecipes[i].name != i) return false;
  // The loop alone would accept a table that stops early, as the rows it has still match; the
  // comparison with the number of names rules that out.
  return std::size(kRecipes) == M::kCount;
}
// This is what makes the unchecked kRecipes[value.index()] in resolveContent a valid access for
// every constructor of the master value.
static_assert(inDeclaredOrder(), "one recipe per content name, in the declared order");

// Compares spellings, not indices, because the same name can sit at different positions in the two
// vocabularies. Pairing ResistanceRed with CM::ResistanceBlue gives false and so stops the build.
constexpr bool sharedNamesAgree() {
  // Rows with other recipes are passed over: their inner values may be spelled differently, as
  // with ConditionStunWinceSlayer, which builds CC::PinchSlayer.
  for (const auto& row : kRecipes)
    if (row.recipe == Recipe::Shared && M::kConstructors[row.name] != CM::kConstructors[row.inner]) return false;
  return true;
}
// A new shared name must therefore exist among the lasting rules' names under the very same
// spelling, odd ones such as StanWinceSlayerDownPrevent included. A name spelled differently there
// has to use another recipe, as FeverTimeExtension does with CB::FeverTime.
static_assert(sharedNamesAgree(), "a shared name resolves as the lasting rules' name of the same spelling");

// The fields of the name's record, where it has them.
struct Fields {
  // A null pointer, here and below, means that the record has no such field. The pointers lead
  // into the master value handed to fieldsOf, so a Fields must not outlive that value.
  const AbilityTargetMasterValue* target = nullptr;
  // Null and empty differ: without the field no groups are resolved, while an empty id list is
  // still passed to OrCharacterGroupTools::resolve.
  const std::vector<CharacterGroupId>* groups = nullptr;
  // Kept as the raw pair; the row's Number decides later which of the source's functions turns it
  // into a number.
  const AbilityPowerPair* strength = nullptr;
  // The same pair type as the strength, but read as a whole number through the source's power,
  // whatever the row's Number says.
  const AbilityPowerPair* frame = nullptr;
  // There are two levels of absence: a null pointer is a record without the field, a None behind
  // the pointer is a field left unset.
  const lang::Option<lang::Int>* flipLimit = nullptr;
  // readFields turns both a null pointer and an unset option into 1, so the resolved count needs
  // no option of its own.
  const lang::Option<lang::Int>* maxAccumulation = nullptr;
};

// A name's one parameter is its record (`value`): the walk is compiled once
// per record type, not once per name.
Fields fieldsOf(const M& value) {
  // Starts with null pointers, so that a record lacking a field needs no branch of its own.
  Fields f;
  // The parameters are taken by reference: the addresses stored below must lead into the caller's
  // value, not into copies that end with the lambda.
  lang::withParameters(value, [&f](const auto&... parameter) {
    // A name without parameters is skipped and leaves the pointers null, so a row that reads a
    // target for such a name fails in readFields.
    if constexpr (sizeof...(parameter) == 1) {
      // With a single parameter the comma fold is just that parameter, which gives the record a
      // name to test.
      const auto& r = (parameter, ...);
      // A field is found by its name alone, and the test is settled per record type while
      // compiling. Renaming `target` in a record would leave this pointer null with no compile
      // error here; the mismatch would show up as a tableFault when a name with that record is
      // resolved.
      if constexpr (requires { r.target; }) f.target = &r.target;
      if constexpr (requires { r.character_groups; }) f.groups = &r.character_groups;
      if constexpr (requires { r.strength; }) f.strength = &r.strength;
      // The tests are independent of each other, so a record may have a frame without a strength
      // or the reverse, and their order has no effect.
      if constexpr (requires { r.frame; }) f.frame = &r.frame;
      if constexpr (requires { r.flip_limit; }) f.flipLimit = &r.flip_limit;
      if constexpr (requires { r.max_accumulation; }) f.maxAccumulation = &r.max_accumulation;
    }
  });
  // Nothing is resolved yet, which lets both readFields and shared start from this result: the one
  // resolves the cells, the other copies them raw.
  return f;
}

// A record's fields resolved in reading order, each once.
struct Read {
  // Empty for rows with aim None, so a recipe that still asks for a target runs into the check in
  // resolveContent's `target`.
  std::optional<AbilityTargetKind> target;
  // Empty if the record has no groups field; inner() then gives the payload an empty group.
  std::optional<OrCharacterGroup> groups;
  // Set for every Number once the record has a strength, so a payload with a real `strength` works
  // with whole, damage and cure rows as well.
  std::optional<double> real;
  // Stays empty for a Real row, so a fraction is not quietly cut to fit a payload that wants a
  // whole amount; inner() throws instead.
  std::optional<lang::Int> whole;
  // Zero stands for a record without a frame and cannot be told apart here from a frame that
  // resolves to zero.
  lang::Int frame = 0;
  // Copied from the record as it is, without the interpolation that the frame and the strength go
  // through.
  lang::Option<lang::Int> flipLimit;
  // The initial 1 is the final value for rows marked oneAccumulation and for records without the
  // field, as readFields does not touch it for them.
  lang::Int maxAccumulation = 1;
};

// Reports a row that does not fit its record, with the name in front, as in "the recipe of Hp
// reads a target its record lacks". Such an error points to the table or the record type, not to
// the numbers of one rule. As it never returns, callers go on to use the pointer or the optional
// right after their check.
[[noreturn]] void tableFault(const M& value, const char* what) {
  throw lang::TextError("the recipe of " + std::string(M::kConstructors[value.index()]) + " " + what);
}

// Resolves what the record holds in a fixed order: target, groups, strength, frame, then the two
// limits. It serves the recipes other than Shared. A missing target is an error here if the row
// reads one, while the other fields may be missing and are checked, if at all, when a payload
// needs them.
Read readFields(const M& value, const ContentRecipe& row, const InstantAbilitySource& source,
                const master::runtime::ILogicAssetContainer& assets) {
  const Fields f = fieldsOf(value);
  Read r;
  // Just this aim uses the record's own target. Under the other two, a target in the record is
  // neither read nor reported, so a value there has no effect.
  if (row.aim == A::Read) {
    // Must come before the dereference below. The pointer is null when the record type has no
    // target field, not when a rule leaves the cell blank.
    if (f.target == nullptr) tableFault(value, "reads a target its record lacks");
    r.target = AbilityTargetKindTools::resolve(*f.target, assets);
  } else if (row.aim == A::WholeParty) {
    // PiercingExtend is such a row: its content goes into InstantCharacter, which takes a target,
    // so the unfiltered party is supplied without asking the record for one.
    r.target = AbilityTargetKind::Party{lang::None};
  }
  // This depends on the record alone and not on the row: groups are resolved even if the payload
  // has no place for them, so a failure in resolving them would still surface.
  if (f.groups != nullptr) r.groups = OrCharacterGroupTools::resolve(*f.groups, assets);
  // Without a strength both numbers stay empty. That is fine for a payload that holds no number
  // and an error in inner() for one that does.
  if (f.strength != nullptr) {
    switch (row.number) {
      case N::Real:
        // Keeps the fraction: an interpolated 2.5 stays 2.5, and `whole` is not set.
        r.real = source.power.resolve(*f.strength);
        break;
      case N::Whole:
        // The same 2.5 becomes 3 here and `real` becomes 3.0. Taking `real` from the rounded
        // number keeps the two equal, whichever of them the payload uses.
        r.whole = source.power.resolveAsInt(*f.strength);
        r.real = static_cast<double>(*r.whole);
        break;
      case N::Damage:
        // Damage goes through the source's own conversion instead of the power's plain rounding.
        // The rows that ask for it are FixedDamage and the ConditionDamageCut names; a shared
        // damage cut does not pass through here.
        r.whole = source.resolveDamageInt(*f.strength);
        r.real = static_cast<double>(*r.whole);
        break;
      case N::Cure:
        // The cure works the other way round: the source gives a real, and the whole number is
        // derived from it. FixedHeal is the one row that uses this case.
        r.real = source.resolveCure(*f.strength);
        r.whole = lang::toInt(*r.real);
        break;
    }
  }
  // Not affected by row.number: a Real row that keeps a strength of 2.5 still gets a whole frame.
  if (f.frame != nullptr) r.frame = source.power.resolveAsInt(*f.frame);
  if (f.flipLimit != nullptr) r.flipLimit = *f.flipLimit;
  // For a record that has the field, a limit of 3 gives 3 and an unset one gives 1. A row marked
  // oneAccumulation, such as ConditionParalysis, ends at 1 in both cases, since the record's limit
  // is not looked at.
  if (!row.oneAccumulation && f.maxAccumulation != nullptr) r.maxAccumulation = f.maxAccumulation->getOr(1);
  return r;
}

// The inner value of constructor `row.inner` of E, its fields set from the
// read numbers and the row's fixed values.
template <class E>
E inner(const M& value, const ContentRecipe& row, const Read& r) {
  // makeByIndex makes the constructor the row names and hands its payload to the lambda. One
  // lambda serves payloads of different shapes, so each step first asks whether the field exists.
  // A payload field that matches none of the names below keeps the value makeByIndex gave it, so a
  // new kind of field needs its own step here.
  return lang::makeByIndex<E>(row.inner, [&](auto& p) {
    if constexpr (requires { p.strength; }) {
      // Found when resolving, not when compiling, as the table does not say whether a name's
      // record has a strength. Every Number fills `real`, so this fails just for a record without
      // one.
      if (!r.real) tableFault(value, "builds a strength its record lacks");
      p.strength = *r.real;
    }
    if constexpr (requires { p.amount; }) {
      // A record with a strength still fails here if its row says Real, since `whole` is then left
      // empty. The row has to say Whole, Damage or Cure.
      if (!r.whole) tableFault(value, "builds a whole amount from a real strength");
      p.amount = *r.whole;
    }
    // Payloads may hold the element as a plain number or in a type that wraps one, and the field's
    // own type picks the branch. The number goes in unconverted, which is why the row must already
    // use the payload's scale.
    if constexpr (requires { p.element; }) {
      using F = std::remove_cvref_t<decltype(p.element)>;
      if constexpr (std::is_same_v<F, lang::Int>)
        p.element = row.element;
      else
        p.element = F{row.element};
    }
    // A record without groups gives an empty group here and no error, unlike a missing strength.
    if constexpr (requires { p.groups; }) p.groups = r.groups.value_or(OrCharacterGroup{});
    // A condition change's character slayer names its groups `target`.
    if constexpr (std::is_same_v<E, CC> && requires { p.target; }) p.target = r.groups.value_or(OrCharacterGroup{});
    // Makes a fresh selector from the row's constant: ResistanceRedUpExtend gives
    // ElementResistance with sign Good and element 1, and DebuffExtend gives All with sign Bad.
    if constexpr (requires { p.condition; }) p.condition = row.selector.make();
    // An extra attack keeps its count and its strength in one value: ConditionDirectAttack3 with a
    // strength of 0.5 gives {3, 0.5}. The count comes from the row and the strength from the
    // record.
    if constexpr (requires { p.content; }) {
      if (!r.real) tableFault(value, "builds an extra attack its record lacks");
      p.content = AdditionalDirectAttackContent{row.code, *r.real};
    }
    // CountUpFever sets 1 and CountUpEnemyKill 2. The codes belong to the payload's type: 0 is the
    // power flip for the battle-wide counter but the skill invocation for the character one.
    if constexpr (requires { p.kind; }) p.kind = row.code;
    // For the enemy damages 0 is by max HP, 1 by current HP and 2 by attack, the same in the
    // EnemyDamage rows and the TriggerEnemyDamage rows.
    if constexpr (requires { p.reference; }) p.reference = row.code;
    // The cast checks no range, so a row's code must be the number of an existing enumerator; a
    // row without a code gives the one numbered 0.
    if constexpr (requires { p.attackKind; }) p.attackKind = static_cast<ConditionSlayerAttackKind>(row.code);
    if constexpr (requires { p.share; }) p.share = character::condition::ConditionShareTargetKind{row.code};
  });
}

// The lasting rules' master value of the same name, holding the record's
// fields.
CM shared(const M& value, const ContentRecipe& row) {
  // The raw cells are copied and nothing is resolved here, so target, groups and strength are
  // interpreted just once, by the lasting rules' resolver.
  const Fields f = fieldsOf(value);
  // Starts from a blank value of the lasting rules' constructor and fills its record. The record
  // being built decides what is copied; a frame, a flip limit or an accumulation limit is not
  // among the fields carried over.
  return lang::makeBlankWith<CM>(row.inner, [&](auto&... parameter) {
    // A lasting name without a record needs nothing copied, so its blank value is returned as it
    // is.
    if constexpr (sizeof...(parameter) == 1) {
      auto& r = (parameter, ...);
      if constexpr (requires { r.target; }) {
        // The check runs one way: a field the lasting record wants must be present in the one-shot
        // record, whereas an extra field there is passed over in silence.
        if (f.target == nullptr) tableFault(value, "lacks the target of its shared name");
        r.target = *f.target;
      }
      if constexpr (requires { r.character_groups; }) {
        // An empty list passes this check, as only a record without the field gives null.
        if (f.groups == nullptr) tableFault(value, "lacks the groups of its shared name");
        r.character_groups = *f.groups;
      }
      if constexpr (requires { r.strength; }) {
        // The pair is copied without interpolation and row.number plays no part, so how a shared
        // strength is rounded is up to the lasting rules.
        if (f.strength == nullptr) tableFault(value, "lacks the strength of its shared name");
        r.strength = *f.strength;
      }
    }
  });
}

// Finds the recipe and carries it out: shared names leave at once, then the record is read, and
// the switch wraps the inner value. CountUpFever shows the way: its row says Whole and no target,
// so a strength of 1 is read as the whole number 1, inner<IB> builds CountUp with the row's code
// 1, and the result is an InstantBattle content.
InstantAbilityContent resolveContent(const InstantAbilityContentMasterValue& value, const InstantAbilitySource& source,
                                     const master::runtime::ILogicAssetContainer& assets) {
  const ContentRecipe& row = kRecipes[value.index()];
  // Must come before readFields. A shared row has the default aim Read and would otherwise demand
  // a target from a record that may have none, and its `inner` counts the constructors of CM,
  // which none of the cases below builds.
  if (row.recipe == R::Shared)
    return C::Common{during::CommonAbilityContentMasterValueTools::resolve(shared(value, row), source.power, assets)};
  // Reading once for all the cases keeps the order of resolving, and with it the first failure to
  // surface, the same for each recipe.
  const Read r = readFields(value, row, source, assets);
  // Called by the character recipes. It throws for a row that pairs one of them with aim None,
  // where readFields has left the target empty without complaint.
  const auto target = [&]() -> AbilityTargetKind {
    if (!r.target) tableFault(value, "builds a target it does not read");
    return *r.target;
  };
  // The cases differ in which parts of `r` they pass on. What a case leaves out has still been
  // read and resolved, but has no effect on the content.
  switch (row.recipe) {
    case R::Shared:
      break;  // resolved above
    case R::ConditionCharacter:
      // Braced arguments are evaluated from left to right, so a missing target is reported before
      // inner() looks at the strength.
      return C::ConditionCharacter{target(), inner<CC>(value, row, r), r.frame, r.flipLimit, r.maxAccumulation};
    case R::ConditionBattle:
      // Takes no target, but otherwise passes on the same frame and limits as the character form.
      return C::ConditionBattle{inner<CC>(value, row, r), r.frame, r.flipLimit, r.maxAccumulation, row.multiballSelf};
    case R::CommonBattle:
      // Builds directly what the shared path gets from the lasting rules' resolver: both end in a
      // Common content. FeverTimeExtension and PowerFlipComboCountDown come this way.
      return C::Common{during::CommonAbilityContent::Battle{inner<CB>(value, row, r)}};
    case R::CommonCharacter:
      // The character side of the same type. PoisonStrength is the one name that uses it, with the
      // target from its record.
      return C::Common{during::CommonAbilityContent::Character{target(), inner<CH>(value, row, r)}};
    case R::DurationTimeCharacter:
      // Carries a frame and a flip limit but no accumulation count, so a limit in the record would
      // be dropped for names such as EaseOfHealWithLength.
      return C::DurationTimeCharacter{target(), inner<DT>(value, row, r), r.frame, r.flipLimit};
    case R::InstantCharacter:
      // Serves payloads as different as a heal, an enemy damage and the extension of a condition;
      // `inner` alone tells them apart. No frame or limit is passed on.
      return C::InstantCharacter{target(), inner<IC>(value, row, r)};
    case R::InstantBattle:
      // AddFeverPoint, AddCombo and the three battle-wide counters come here, and each of their
      // rows asks for a whole number.
      return C::InstantBattle{inner<IB>(value, row, r)};
  }
  // Reached by a recipe value outside the enumerators. The Shared case also breaks to this point,
  // but such a row has returned before the switch.
  throw lang::TextError("unknown content recipe");
}

}  // namespace contentRecipes
}  // namespace

// The entry point from outside; the table and its helpers have internal linkage. An error from
// tableFault or from one of the resolvers is not caught here, so the caller gets either a complete
// content or the exception.
InstantAbilityContent InstantAbilityContentResolution::resolve(const InstantAbilityContentMasterValue& value,
                                                               const InstantAbilitySource& source,
                                                               const master::runtime::ILogicAssetContainer& assets) {
  return contentRecipes::resolveContent(value, source, assets);
}

}  // namespace vavuzav::common::data::ability::instant
