#include "vavuzav/common/data/ability/instant/InstantAbilityContentResolution.hpp"

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/EnumByIndex.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKindTools.hpp"
#include "vavuzav/common/data/ability/OrCharacterGroupTools.hpp"
#include "vavuzav/common/data/ability/instant/ConditionSelector.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vavuzav::common::data::ability::instant {
namespace {

using M = InstantAbilityContentMasterValue;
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

// The content kind a name resolves to; Common splits into its two sides.
enum class Recipe : std::uint8_t {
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
// kind, damage reference, share kind or slayer attack kind.
struct ContentRecipe {
  std::size_t name;
  Recipe recipe;
  std::size_t inner;
  Number number = Number::Real;
  Aim aim = Aim::Read;
  ConditionSelector selector{};
  lang::Int element = 0;
  lang::Int code = 0;
  bool oneAccumulation = false;
  bool multiballSelf = false;
};

template <class Name>
constexpr std::size_t at() {
  return lang::indexOfConstructor<M, Name>();
}
template <class E, class Ctor>
constexpr std::size_t ix() {
  return lang::indexOfConstructor<E, Ctor>();
}
constexpr lang::Int kAllAttacks = static_cast<lang::Int>(ConditionSlayerAttackKind::All);
constexpr lang::Int kDirectAttacks = static_cast<lang::Int>(ConditionSlayerAttackKind::DirectAttack);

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
    {.name = at<M::AttackPoint>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::AttackPoint>()},
    {.name = at<M::DirectDamage>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::DirectDamage>()},
    {.name = at<M::SkillDamage>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::SkillDamage>()},
    {.name = at<M::SkillGaugeCharging>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::SkillGaugeCharging>()},
    {.name = at<M::ResistanceAllElement>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 0},
    {.name = at<M::ResistanceRed>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 1},
    {.name = at<M::ResistanceBlue>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 2},
    {.name = at<M::ResistanceYellow>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 3},
    {.name = at<M::ResistanceGreen>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 4},
    {.name = at<M::ResistanceWhite>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 5},
    {.name = at<M::ResistanceBlack>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementResistance>(), .element = 6},
    {.name = at<M::DamageCutAllElement>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 0},
    {.name = at<M::DamageCutRed>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 1},
    {.name = at<M::DamageCutBlue>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 2},
    {.name = at<M::DamageCutYellow>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 3},
    {.name = at<M::DamageCutGreen>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 4},
    {.name = at<M::DamageCutWhite>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 5},
    {.name = at<M::DamageCutBlack>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ElementDamageCut>(), .number = N::Whole, .element = 6},
    {.name = at<M::FeverPoint>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::FeverPoint>()},
    {.name = at<M::Stunify>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::Stunify>()},
    {.name = at<M::CharacterSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::CharacterSlayer>()},
    {.name = at<M::StunWinceSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::PinchSlayer>()},
    {.name = at<M::DebuffResistance>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::DebuffResistance>()},
    {.name = at<M::PowerFlipDamage>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::PowerFlipDamage>(), .aim = A::None},
    {.name = at<M::FeverTimeExtension>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::FeverTime>(), .aim = A::None},
    {.name = at<M::AllConditionPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::All>(S::Both)},
    {.name = at<M::DebuffPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::All>(S::Bad)},
    {.name = at<M::AttackPointDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::SkillDamageDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::SkillDamage>(S::Bad)},
    {.name = at<M::ResistanceAllDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::AllElementResistance>(S::Bad)},
    {.name = at<M::ResistanceRedDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 1)},
    {.name = at<M::ResistanceBlueDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 2)},
    {.name = at<M::ResistanceYellowDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 3)},
    {.name = at<M::ResistanceGreenDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 4)},
    {.name = at<M::ResistanceWhiteDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 5)},
    {.name = at<M::ResistanceBlackDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::ElementResistance>(S::Bad, 6)},
    {.name = at<M::PoisonPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::Poison>()},
    {.name = at<M::ParalysisPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::Paralysis>()},
    {.name = at<M::FrozenPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::Frozen>()},
    {.name = at<M::FeverPointDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::FeverPoint>(S::Bad)},
    {.name = at<M::StunifyDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::Stunify>(S::Bad)},
    {.name = at<M::CharacterSlayerDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::StanWinceSlayerDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::PinchSlayer>(S::Bad)},
    {.name = at<M::PowerFlipDamageDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .aim = A::WholeParty, .selector = sel<T::PowerFlipDamage>(S::Bad)},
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
    {.name = at<M::AllConditionSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::All>(S::Both), .code = kAllAttacks},
    {.name = at<M::DebuffSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::All>(S::Bad), .code = kAllAttacks},
    {.name = at<M::BuffSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::All>(S::Good), .code = kAllAttacks},
    {.name = at<M::AttackPointUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AttackPoint>(S::Good), .code = kAllAttacks},
    {.name = at<M::AttackPointDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AttackPoint>(S::Bad), .code = kAllAttacks},
    {.name = at<M::ResistanceAllUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AllElementResistance>(S::Good), .code = kAllAttacks},
    {.name = at<M::ResistanceRedUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 1), .code = kAllAttacks},
    {.name = at<M::ResistanceBlueUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 2), .code = kAllAttacks},
    {.name = at<M::ResistanceYellowUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 3), .code = kAllAttacks},
    {.name = at<M::ResistanceGreenUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 4), .code = kAllAttacks},
    {.name = at<M::ResistanceWhiteUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 5), .code = kAllAttacks},
    {.name = at<M::ResistanceBlackUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 6), .code = kAllAttacks},
    {.name = at<M::ResistanceAllDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AllElementResistance>(S::Bad), .code = kAllAttacks},
    {.name = at<M::ResistanceRedDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 1), .code = kAllAttacks},
    {.name = at<M::ResistanceBlueDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 2), .code = kAllAttacks},
    {.name = at<M::ResistanceYellowDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 3), .code = kAllAttacks},
    {.name = at<M::ResistanceGreenDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 4), .code = kAllAttacks},
    {.name = at<M::ResistanceWhiteDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 5), .code = kAllAttacks},
    {.name = at<M::ResistanceBlackDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 6), .code = kAllAttacks},
    {.name = at<M::DamageCutSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementDamageCut>(S::Both), .code = kAllAttacks},
    {.name = at<M::InvincibleSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Invincible>(), .code = kAllAttacks},
    {.name = at<M::RegenerationSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Regeneration>(), .code = kAllAttacks},
    {.name = at<M::PoisonSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Poison>(), .code = kAllAttacks},
    {.name = at<M::ParalysisSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Paralysis>(), .code = kAllAttacks},
    {.name = at<M::FrozenSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Frozen>(), .code = kAllAttacks},
    {.name = at<M::CharacterSlayerUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::CharacterSlayer>(S::Good), .code = kAllAttacks},
    {.name = at<M::CharacterSlayerDownSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::CharacterSlayer>(S::Bad), .code = kAllAttacks},
    {.name = at<M::DebuffResistanceUpSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::PinchSlayer>(S::Good), .code = kAllAttacks},
    {.name = at<M::AllConditionDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::All>(S::Both), .code = kDirectAttacks},
    {.name = at<M::DebuffDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::All>(S::Bad), .code = kDirectAttacks},
    {.name = at<M::BuffDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::All>(S::Good), .code = kDirectAttacks},
    {.name = at<M::AttackPointUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AttackPoint>(S::Good), .code = kDirectAttacks},
    {.name = at<M::AttackPointDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AttackPoint>(S::Bad), .code = kDirectAttacks},
    {.name = at<M::ResistanceAllUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AllElementResistance>(S::Good), .code = kDirectAttacks},
    {.name = at<M::ResistanceRedUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 1), .code = kDirectAttacks},
    {.name = at<M::ResistanceBlueUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 2), .code = kDirectAttacks},
    {.name = at<M::ResistanceYellowUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 3), .code = kDirectAttacks},
    {.name = at<M::ResistanceGreenUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 4), .code = kDirectAttacks},
    {.name = at<M::ResistanceWhiteUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 5), .code = kDirectAttacks},
    {.name = at<M::ResistanceBlackUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Good, 6), .code = kDirectAttacks},
    {.name = at<M::ResistanceAllDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::AllElementResistance>(S::Bad), .code = kDirectAttacks},
    {.name = at<M::ResistanceRedDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 1), .code = kDirectAttacks},
    {.name = at<M::ResistanceBlueDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 2), .code = kDirectAttacks},
    {.name = at<M::ResistanceYellowDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 3), .code = kDirectAttacks},
    {.name = at<M::ResistanceGreenDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 4), .code = kDirectAttacks},
    {.name = at<M::ResistanceWhiteDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 5), .code = kDirectAttacks},
    {.name = at<M::ResistanceBlackDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementResistance>(S::Bad, 6), .code = kDirectAttacks},
    {.name = at<M::DamageCutDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::ElementDamageCut>(S::Both), .code = kDirectAttacks},
    {.name = at<M::InvincibleDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Invincible>(), .code = kDirectAttacks},
    {.name = at<M::RegenerationDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Regeneration>(), .code = kDirectAttacks},
    {.name = at<M::PoisonDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Poison>(), .code = kDirectAttacks},
    {.name = at<M::ParalysisDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Paralysis>(), .code = kDirectAttacks},
    {.name = at<M::FrozenDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::Frozen>(), .code = kDirectAttacks},
    {.name = at<M::CharacterSlayerUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::CharacterSlayer>(S::Good), .code = kDirectAttacks},
    {.name = at<M::CharacterSlayerDownDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::CharacterSlayer>(S::Bad), .code = kDirectAttacks},
    {.name = at<M::DebuffResistanceUpDirectDamageSlayer>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionSlayer>(), .selector = sel<T::PinchSlayer>(S::Good), .code = kDirectAttacks},
    {.name = at<M::PowerFlipLv1DamageSlayer>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::PowerFlipLv1Damage>(), .aim = A::None},
    {.name = at<M::PowerFlipLv2DamageSlayer>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::PowerFlipLv2Damage>(), .aim = A::None},
    {.name = at<M::PowerFlipLv3DamageSlayer>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::PowerFlipLv3Damage>(), .aim = A::None},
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
    {.name = at<M::EaseOfHeal>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::EaseOfHeal>()},
    {.name = at<M::EaseOfHealWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::EaseOfHeal>()},
    {.name = at<M::Scapegoat>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::Scapegoat>()},
    {.name = at<M::ScapegoatWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::Scapegoat>()},
    {.name = at<M::PoisonStrength>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::PoisonStrength>()},
    {.name = at<M::PowerFlipComboCountDown>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::PowerFlipComboCountDown>(), .number = N::Whole, .aim = A::None},
    {.name = at<M::DirectAttack2>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::AdditionalDirectAttack>(), .code = 2},
    {.name = at<M::DirectAttack3>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::AdditionalDirectAttack>(), .code = 3},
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
    {.name = at<M::DirectDamageDownPrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::DirectDamage>(S::Bad)},
    {.name = at<M::DirectDamageDownPreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::DirectDamage>(S::Bad)},
    {.name = at<M::DirectDamageUpExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::DirectDamage>(S::Good)},
    {.name = at<M::DirectDamageDownExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::DirectDamage>(S::Bad)},
    {.name = at<M::ConditionSilence>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::Silence>(), .oneAccumulation = true},
    {.name = at<M::SilencePrevent>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionPrevent>(), .selector = sel<T::Silence>()},
    {.name = at<M::SilencePreventWithLength>(), .recipe = R::DurationTimeCharacter, .inner = ix<DT, DT::ConditionPrevent>(), .selector = sel<T::Silence>()},
    {.name = at<M::SilenceExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::Silence>()},
    {.name = at<M::ConditionDirectAttack2>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::AdditionalDirectAttack>(), .code = 2},
    {.name = at<M::ConditionDirectAttack3>(), .recipe = R::ConditionCharacter, .inner = ix<CC, CC::AdditionalDirectAttack>(), .code = 3},
    {.name = at<M::AdditionalDirectAtttackExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .selector = sel<T::AdditionalDirectAttack>()},
    {.name = at<M::AddCombo>(), .recipe = R::InstantBattle, .inner = ix<IB, IB::AddCombo>(), .number = N::Whole, .aim = A::None},
    {.name = at<M::Barrier>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::Barrier>()},
    {.name = at<M::ConditionSpeedup>(), .recipe = R::ConditionBattle, .inner = ix<CC, CC::Speedup>(), .aim = A::None},
    {.name = at<M::SpeedupExtend>(), .recipe = R::InstantCharacter, .inner = ix<IC, IC::ConditionExtend>(), .aim = A::WholeParty, .selector = sel<T::Speedup>()},
    {.name = at<M::Speedup>(), .recipe = R::CommonBattle, .inner = ix<CB, CB::Speedup>(), .aim = A::None},
    {.name = at<M::ConditionAttackPointShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 0},
    {.name = at<M::ConditionSkillDamageShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 1},
    {.name = at<M::ConditionResistanceAllShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 3},
    {.name = at<M::ConditionResistanceRedShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 4},
    {.name = at<M::ConditionResistanceBlueShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 5},
    {.name = at<M::ConditionResistanceYellowShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 6},
    {.name = at<M::ConditionResistanceGreenShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 7},
    {.name = at<M::ConditionResistanceWhiteShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 8},
    {.name = at<M::ConditionResistanceBlackShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 9},
    {.name = at<M::ConditionFeverPointShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 11},
    {.name = at<M::ConditionStunifyShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 12},
    {.name = at<M::ConditionCharacterSlayerShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 10},
    {.name = at<M::ConditionStanWinceSlayerShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 13},
    {.name = at<M::ConditionDirectDamageShare>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ConditionShare>(), .code = 2},
    {.name = at<M::SecondSkillGauge>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::SecondSkillGauge>()},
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
    {.name = at<M::ResistanceToAllConditionEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::All>(S::Both)},
    {.name = at<M::ResistanceToDebuffEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::All>(S::Bad)},
    {.name = at<M::ResistanceToBuffEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::All>(S::Good)},
    {.name = at<M::ResistanceToAttackPointUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::AttackPoint>(S::Good)},
    {.name = at<M::ResistanceToAttackPointDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::AttackPoint>(S::Bad)},
    {.name = at<M::ResistanceToResistanceAllUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::AllElementResistance>(S::Good)},
    {.name = at<M::ResistanceToResistanceRedUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Good, 1)},
    {.name = at<M::ResistanceToResistanceBlueUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Good, 2)},
    {.name = at<M::ResistanceToResistanceYellowUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Good, 3)},
    {.name = at<M::ResistanceToResistanceGreenUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Good, 4)},
    {.name = at<M::ResistanceToResistanceWhiteUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Good, 5)},
    {.name = at<M::ResistanceToResistanceBlackUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Good, 6)},
    {.name = at<M::ResistanceToResistanceAllDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::AllElementResistance>(S::Bad)},
    {.name = at<M::ResistanceToResistanceRedDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Bad, 1)},
    {.name = at<M::ResistanceToResistanceBlueDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Bad, 2)},
    {.name = at<M::ResistanceToResistanceYellowDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Bad, 3)},
    {.name = at<M::ResistanceToResistanceGreenDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Bad, 4)},
    {.name = at<M::ResistanceToResistanceWhiteDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Bad, 5)},
    {.name = at<M::ResistanceToResistanceBlackDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementResistance>(S::Bad, 6)},
    {.name = at<M::ResistanceToDamageCutEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::ElementDamageCut>(S::Both)},
    {.name = at<M::ResistanceToInvincibleEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::Invincible>()},
    {.name = at<M::ResistanceToRegenerationEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::Regeneration>()},
    {.name = at<M::ResistanceToPoisonEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::Poison>()},
    {.name = at<M::ResistanceToParalysisEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::Paralysis>()},
    {.name = at<M::ResistanceToFrozenEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::Frozen>()},
    {.name = at<M::ResistanceToCharacterSlayerUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::CharacterSlayer>(S::Good)},
    {.name = at<M::ResistanceToCharacterSlayerDownEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::CharacterSlayer>(S::Bad)},
    {.name = at<M::ResistanceToDebuffResistanceUpEnemy>(), .recipe = R::CommonCharacter, .inner = ix<CH, CH::ResistanceToConditionEnemy>(), .selector = sel<T::PinchSlayer>(S::Good)},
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

constexpr bool inDeclaredOrder() {
  for (std::size_t i = 0; i < std::size(kRecipes); ++i)
    if (kRecipes[i].name != i) return false;
  return std::size(kRecipes) == M::kCount;
}
static_assert(inDeclaredOrder(), "one recipe per content name, in the declared order");

// The fields of the name's record, where it has them.
struct Fields {
  const AbilityTargetMasterValue* target = nullptr;
  const std::vector<CharacterGroupId>* groups = nullptr;
  const AbilityPowerPair* strength = nullptr;
  const AbilityPowerPair* frame = nullptr;
  const lang::Option<lang::Int>* flipLimit = nullptr;
  const lang::Option<lang::Int>* maxAccumulation = nullptr;
};

Fields fieldsOf(const M& value) {
  return value.visit([](const auto& payload) {
    Fields f;
    if constexpr (requires { payload.value; }) {
      const auto& r = payload.value;
      if constexpr (requires { r.target; }) f.target = &r.target;
      if constexpr (requires { r.character_groups; }) f.groups = &r.character_groups;
      if constexpr (requires { r.strength; }) f.strength = &r.strength;
      if constexpr (requires { r.frame; }) f.frame = &r.frame;
      if constexpr (requires { r.flip_limit; }) f.flipLimit = &r.flip_limit;
      if constexpr (requires { r.max_accumulation; }) f.maxAccumulation = &r.max_accumulation;
    }
    return f;
  });
}

// A record's fields resolved in reading order, each once.
struct Read {
  std::optional<AbilityTargetKind> target;
  std::optional<OrCharacterGroup> groups;
  std::optional<double> real;
  std::optional<lang::Int> whole;
  lang::Int frame = 0;
  lang::Option<lang::Int> flipLimit;
  lang::Int maxAccumulation = 1;
};

[[noreturn]] void tableFault(const M& value, const char* what) {
  throw lang::TextError("the recipe of " + std::string(M::kConstructors[value.index()]) + " " + what);
}

Read readFields(const M& value, const ContentRecipe& row, const InstantAbilitySource& source,
                const master::runtime::ILogicAssetContainer& assets) {
  const Fields f = fieldsOf(value);
  Read r;
  if (row.aim == A::Read) {
    if (f.target == nullptr) tableFault(value, "reads a target its record lacks");
    r.target = AbilityTargetKindTools::resolve(*f.target, assets);
  } else if (row.aim == A::WholeParty) {
    r.target = AbilityTargetKind::Party{lang::None};
  }
  if (f.groups != nullptr) r.groups = OrCharacterGroupTools::resolve(*f.groups, assets);
  if (f.strength != nullptr) {
    switch (row.number) {
      case N::Real:
        r.real = source.power.resolve(*f.strength);
        break;
      case N::Whole:
        r.whole = source.power.resolveAsInt(*f.strength);
        r.real = static_cast<double>(*r.whole);
        break;
      case N::Damage:
        r.whole = source.resolveDamageInt(*f.strength);
        r.real = static_cast<double>(*r.whole);
        break;
      case N::Cure:
        r.real = source.resolveCure(*f.strength);
        r.whole = lang::toInt(*r.real);
        break;
    }
  }
  if (f.frame != nullptr) r.frame = source.power.resolveAsInt(*f.frame);
  if (f.flipLimit != nullptr) r.flipLimit = *f.flipLimit;
  if (!row.oneAccumulation && f.maxAccumulation != nullptr) r.maxAccumulation = f.maxAccumulation->getOr(1);
  return r;
}

// The inner value of constructor `row.inner` of E, its fields set from the
// read numbers and the row's fixed values.
template <class E>
E inner(const M& value, const ContentRecipe& row, const Read& r) {
  return lang::makeByIndex<E>(row.inner, [&](auto& p) {
    if constexpr (requires { p.strength; }) {
      if (!r.real) tableFault(value, "builds a strength its record lacks");
      p.strength = *r.real;
    }
    if constexpr (requires { p.amount; }) {
      if (!r.whole) tableFault(value, "builds a whole amount from a real strength");
      p.amount = *r.whole;
    }
    if constexpr (requires { p.element; }) {
      using F = std::remove_cvref_t<decltype(p.element)>;
      if constexpr (std::is_same_v<F, lang::Int>)
        p.element = row.element;
      else
        p.element = F{row.element};
    }
    if constexpr (requires { p.groups; }) p.groups = r.groups.value_or(OrCharacterGroup{});
    // A condition change's character slayer names its groups `target`.
    if constexpr (std::is_same_v<E, CC> && requires { p.target; }) p.target = r.groups.value_or(OrCharacterGroup{});
    if constexpr (requires { p.condition; }) p.condition = row.selector.make();
    if constexpr (requires { p.content; }) {
      if (!r.real) tableFault(value, "builds an extra attack its record lacks");
      p.content = AdditionalDirectAttackContent{row.code, *r.real};
    }
    if constexpr (requires { p.kind; }) p.kind = row.code;
    if constexpr (requires { p.reference; }) p.reference = row.code;
    if constexpr (requires { p.attackKind; }) p.attackKind = static_cast<ConditionSlayerAttackKind>(row.code);
    if constexpr (requires { p.share; }) p.share = character::condition::ConditionShareTargetKind{row.code};
  });
}

}  // namespace

InstantAbilityContent InstantAbilityContentResolution::resolve(const InstantAbilityContentMasterValue& value,
                                                              const InstantAbilitySource& source,
                                                              const master::runtime::ILogicAssetContainer& assets) {
  const ContentRecipe& row = kRecipes[value.index()];
  const Read r = readFields(value, row, source, assets);
  const auto target = [&]() -> AbilityTargetKind {
    if (!r.target) tableFault(value, "builds a target it does not read");
    return *r.target;
  };
  switch (row.recipe) {
    case R::ConditionCharacter:
      return C::ConditionCharacter{target(), inner<CC>(value, row, r), r.frame, r.flipLimit, r.maxAccumulation};
    case R::ConditionBattle:
      return C::ConditionBattle{inner<CC>(value, row, r), r.frame, r.flipLimit, r.maxAccumulation, row.multiballSelf};
    case R::CommonBattle:
      return C::Common{during::CommonAbilityContent::Battle{inner<CB>(value, row, r)}};
    case R::CommonCharacter:
      return C::Common{during::CommonAbilityContent::Character{target(), inner<CH>(value, row, r)}};
    case R::DurationTimeCharacter:
      return C::DurationTimeCharacter{target(), inner<DT>(value, row, r), r.frame, r.flipLimit};
    case R::InstantCharacter:
      return C::InstantCharacter{target(), inner<IC>(value, row, r)};
    case R::InstantBattle:
      return C::InstantBattle{inner<IB>(value, row, r)};
  }
  throw lang::TextError("unknown content recipe");
}

}  // namespace vavuzav::common::data::ability::instant
