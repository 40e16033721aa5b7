// The instant content names resolved from master data: the vocabulary's
// order and the kinds the names fall into, each family's parameters (codes,
// selectors, whole numbers against reals, fixed targets and accumulations),
// and the order in which errors surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "lang/EnumParameters.hpp"
#include "support/Raised.hpp"
#include "support/Wrapped.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentMasterValueTools.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityMasterRecord.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

namespace instantAbilityContentResolutionTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::instant;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using M = InstantAbilityContentMasterValue;
using C = InstantAbilityContent;
using CC = vavuzav::common::data::character::condition::ConditionChangeContent;
using CB = during::CommonAbilityBattleContent;
using CH = during::CommonAbilityCharacterContent;
using CA = during::CommonAbilityContent;
using DT = InstantAbilityDurationTimeCharacterContent;
using IC = InstantAbilityInstantCharacterContent;
using IB = InstantAbilityInstantBattleContent;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;
using S = vavuzav::common::data::character::condition::ConditionSign;
using E = vavuzav::common::data::character::condition::ElementTargetKind;
using vavuzav::common::data::character::condition::ConditionShareTargetKind;
using vavuzav::common::data::character::condition::ConditionSlayerAttackKind;

// The ids are the master side of a group condition and red below is the resolved side; rows use
// redIds as input and red in the expected content.
const std::vector<CharacterGroupId> redIds{CharacterGroupId{"Red"}};
// An id the group table does not know, which raises 2038 when the groups are resolved.
const std::vector<CharacterGroupId> unknownIds{CharacterGroupId{"Purple"}};
const OrCharacterGroup red{{CharacterGroup::Element{ElementKind::Red}}};
// Input and expected value again: the master name Leader resolves to Member{0}, the next constant.
const AbilityTargetMasterValue leaderMaster = AbilityTargetMasterValue::Leader{};
const AbilityTargetKind leader = AbilityTargetKind::Member{0};
// The target expected where a record has no target field but the content needs one, as for
// PowerFlipDamageDownPrevent and SpeedupExtend.
const AbilityTargetKind wholeParty = AbilityTargetKind::Party{lang::None};
// Resolving this target raises 2039, which sets a target error apart from the 2038 of an unknown
// group.
const AbilityTargetMasterValue unisonWithoutGroups =
    AbilityTargetMasterValue::UnisonParty{CharacterGroupsMasterRecord{lang::None}};
const AbilityPowerValue power(2, 3);  // t = 0.5
const AbilityPowerPair half{10, 15};  // 12.5 at that power
const AbilityPowerPair frames{89, 90};  // 89.5 frames, read as 90
// Stands for the flip limit in the timed records. It is passed through unchanged, not scaled by
// the power.
const lang::Option<lang::Int> two = lang::Some(2);

// The default strength covers most rows; a row passes its own pair where the rounding matters,
// such as {0.4, 0.4}.
InstantContentTargetStrengthMasterRecord ts(AbilityPowerPair s = half) { return {leaderMaster, s}; }
// The record is filled by position: target, strength, frames, flip limit, accumulation. Left out,
// the accumulation is None and the resolved content holds 1.
InstantContentTimedMasterRecord timed(lang::Option<lang::Int> acc = lang::None) {
  return {leaderMaster, half, frames, two, acc};
}

C resolve(const M& value, AbilityPowerValue at = power) {
  auto assets = vztest::groupAssets();
  // The content is wrapped in a full record so that it goes through InstantAbilitySource like a
  // real rule. The precondition and the trigger chosen here read no number, so they resolve even
  // at a broken power, and an error seen by a test comes from the content.
  const InstantAbilityMasterRecord record{vavuzav::common::data::ability::pre::AbilityPreconditionMasterValue::Always{},
                                          InstantAbilityTriggerMasterValue::Initial{}, value};
  return InstantAbilitySource(record, at, *assets).content;
}
// Sets the fields a name's record has that the rows below know (or none):
// one filler over the names' parameters, so that it is compiled once per
// record type, not once per name of the vocabularies.
struct KnownFields {
  // With false the record stays blank, which is enough to ask what kind a name resolves to; the
  // default fills the fields so that values can be compared too.
  bool set = true;
  template <class... P>
  void operator()(P&... parameter) const {
    // A name without a record, such as PowerFlipDamageDownPrevent, arrives with an empty pack and
    // is left alone.
    if constexpr (sizeof...(P) == 1) {
      if (!set) return;
      // The pack holds exactly one element here, so folding over the comma simply yields a
      // reference to it, and the assignments below change the caller's record.
      auto& r = (parameter, ...);
      // The requires check makes the assignment vanish for record types without the field, so one
      // body compiles for them all. A field missing from this list would stay blank.
      if constexpr (requires { r.target; }) r.target = leaderMaster;
      // Known ids are needed, since an unknown group would stop the resolution with 2038.
      if constexpr (requires { r.character_groups; }) r.character_groups = redIds;
      // At power 2 of 3 this gives 0.1 + 0.5 * 0.2 = 0.2, which a name reading whole numbers
      // rounds to 0.
      if constexpr (requires { r.strength; }) r.strength = {0.1, 0.3};
      if constexpr (requires { r.frame; }) r.frame = frames;
      if constexpr (requires { r.flip_limit; }) r.flip_limit = two;
      if constexpr (requires { r.max_accumulation; }) r.max_accumulation = two;
    }
  }
};

// Builds the name at a position of the vocabulary with its record untouched, which lets a loop
// visit the names by index.
M blankAt(std::size_t index) { return lang::makeBlankWith<M>(index, KnownFields{false}); }
// Wraps a lasting character effect in the two outer layers that a one-shot rule puts around it,
// aimed at the leader.
C character(CH content) { return C::Common{CA::Character{leader, std::move(content)}}; }
// The strength is a double even for the resistance extensions: their number is rounded first and
// then stored, so 12.5 is expected as 13 there and stays 12.5 elsewhere.
C extend(T selector, double s, AbilityTargetKind target = leader) {
  return C::InstantCharacter{std::move(target), IC::ConditionExtend{std::move(selector), s}};
}

TEST(InstantAbilityContentMasterValue, KeepsTheDeclaredOrder) {
  EXPECT_EQ(M::kCount, 311u);
  // Samples from the start, the middle and the last index, 310. The triple t in
  // "AdditionalDirectAtttackExtend" is part of the name as master data spells it, and correcting
  // it would stop such cells from being recognised.
  const std::pair<std::size_t, std::string_view> spots[] = {
      {0, "ConditionAttackPoint"},   {56, "AllConditionPrevent"}, {74, "PowerFlipDamageDownPrevent"},
      {97, "AttackPointUpSlayer"},   {222, "AdditionalDirectAtttackExtend"},
      {310, "TriggerEnemyDamageByMaxHpBlack"}};
  for (const auto& [index, name] : spots) EXPECT_EQ(M::kConstructors[index], name) << index;
}

// Every name resolves, into the content kinds in the numbers the vocabulary
// gives them.
TEST(InstantAbilityContentResolution, EveryNameHasOneKind) {
  std::map<std::string, int> kinds;
  // Power 1 of 1 accepts a range only if its ends are equal and raises 14510 otherwise, so this
  // also relies on blank ranges having equal ends. An error from any name would end the test.
  for (std::size_t i = 0; i < M::kCount; ++i) ++kinds[std::string(lang::constructorName(resolve(blankAt(i), {1, 1})))];
  // The six counts add up to 311, the size of the vocabulary. Comparing the whole map also rules
  // out a seventh kind. The 155 Common names are the 152 shared with the lasting rules plus three
  // of their own, as the last test checks.
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"ConditionCharacter", 30},
                                               {"ConditionBattle", 6},
                                               {"Common", 155},
                                               {"DurationTimeCharacter", 23},
                                               {"InstantCharacter", 92},
                                               {"InstantBattle", 5}}));
}

TEST(InstantAbilityContentResolution, FillsEachFamilysParameters) {
  // The record of names with a duration but no strength: target, frames, flip limit. It has no
  // accumulation field, so the timed condition built from it holds 1.
  const InstantContentLengthTargetMasterRecord length{leaderMaster, frames, two};
  // Halves round upwards, towards the larger number: 12.5 gives 13, 89.5 frames give 90, and the
  // DamageCutWhite strength -2.5 gives -2, not -3. ResistanceRedUpExtend rounds 0.4 to 0, while
  // AttackPointUpExtend keeps 0.4. A missing flip limit stays None, as in the Frozen row, whereas
  // a missing accumulation becomes 1. A condition on all elements carries ElementResistance with
  // E::All, but the prevent, extend and enemy names for all elements select the separate
  // AllElementResistance.
  const std::pair<M, C> cases[] = {
      // Timed conditions on characters: element codes 0 (all) to 6, damage
      // cuts and poison as whole numbers, accumulation from the record or 1.
      {vztest::wrapped(M::ConditionAttackPoint{timed()}),
       C::ConditionCharacter{leader, CC::AttackPoint{12.5}, 90, two, 1}},
      {vztest::wrapped(M::ConditionAttackPoint{timed(lang::Some(4))}),
       C::ConditionCharacter{leader, CC::AttackPoint{12.5}, 90, two, 4}},
      {vztest::wrapped(M::ConditionResistanceAllElement{timed()}),
       C::ConditionCharacter{leader, CC::ElementResistance{E::All, 12.5}, 90, two, 1}},
      {vztest::wrapped(M::ConditionResistanceBlack{timed()}),
       C::ConditionCharacter{leader, CC::ElementResistance{E::Black, 12.5}, 90, two, 1}},
      {vztest::wrapped(M::ConditionDamageCutRed{timed(lang::Some(3))}),
       C::ConditionCharacter{leader, CC::ElementDamageCut{E::Red, 13}, 90, two, 3}},
      {vztest::wrapped(M::ConditionPoison{timed(lang::Some(3))}),
       C::ConditionCharacter{leader, CC::Poison{13}, 90, two, 3}},
      {vztest::wrapped(M::ConditionFrozen{{leaderMaster, frames, lang::None, lang::Some(3)}}),
       C::ConditionCharacter{leader, CC::Frozen{}, 90, lang::None, 3}},
      {vztest::wrapped(M::ConditionRegeneration{{leaderMaster, half, frames, two}}),
       C::ConditionCharacter{leader, CC::Regeneration{13}, 90, two, 1}},
      {vztest::wrapped(M::ConditionInvincible{length}), C::ConditionCharacter{leader, CC::Invincible{}, 90, two, 1}},
      {vztest::wrapped(M::ConditionStunWinceSlayer{timed()}),
       C::ConditionCharacter{leader, CC::PinchSlayer{12.5}, 90, two, 1}},
      {vztest::wrapped(M::ConditionCharacterSlayer{{leaderMaster, redIds, half, frames, two, lang::None}}),
       C::ConditionCharacter{leader, CC::CharacterSlayer{red, 12.5}, 90, two, 1}},
      {vztest::wrapped(M::ConditionDirectAttack3{timed()}),
       C::ConditionCharacter{leader, CC::AdditionalDirectAttack{{3, 12.5}}, 90, two, 1}},
      // Conditions the party holds as a whole: no target.
      {vztest::wrapped(M::ConditionPiercing{{frames, two}}), C::ConditionBattle{CC::Piercing{}, 90, two, 1, false}},
      {vztest::wrapped(M::ConditionPiercingMultiballSelf{{frames, two}}),
       C::ConditionBattle{CC::Piercing{}, 90, two, 1, true}},
      {vztest::wrapped(M::ConditionFlyingMultiballSelf{{frames, lang::None}}),
       C::ConditionBattle{CC::Flying{}, 90, lang::None, 1, true}},
      {vztest::wrapped(M::ConditionSpeedup{{half, frames, two, lang::Some(3)}}),
       C::ConditionBattle{CC::Speedup{12.5}, 90, two, 3, false}},
      // Timed effects: prevention selects what the lasting prevention does.
      {vztest::wrapped(M::ResistanceAllDownPreventWithLength{length}),
       C::DurationTimeCharacter{leader, DT::ConditionPrevent{T::AllElementResistance{S::Bad}}, 90, two}},
      {vztest::wrapped(M::ResistanceGreenDownPreventWithLength{length}),
       C::DurationTimeCharacter{leader, DT::ConditionPrevent{T::ElementResistance{E::Green, S::Bad}}, 90, two}},
      {vztest::wrapped(M::StanWinceSlayerDownPreventWithLength{length}),
       C::DurationTimeCharacter{leader, DT::ConditionPrevent{T::PinchSlayer{S::Bad}}, 90, two}},
      {vztest::wrapped(M::PowerFlipDamageDownPreventWithLength{{frames, two}}),
       C::DurationTimeCharacter{wholeParty, DT::ConditionPrevent{T::PowerFlipDamage{S::Bad}}, 90, two}},
      {vztest::wrapped(M::EaseOfHealWithLength{{leaderMaster, half, frames, two}}),
       C::DurationTimeCharacter{leader, DT::EaseOfHeal{12.5}, 90, two}},
      {vztest::wrapped(M::ScapegoatWithLength{length}), C::DurationTimeCharacter{leader, DT::Scapegoat{}, 90, two}},
      // One-shot battle changes: whole numbers, counters 0 power flips, 1 fevers, 2 kills.
      {vztest::wrapped(M::AddFeverPoint{{half}}), C::InstantBattle{IB::AddFeverPoint{13}}},
      {vztest::wrapped(M::AddCombo{{half}}), C::InstantBattle{IB::AddCombo{13}}},
      {vztest::wrapped(M::CountUpPowerFlip{{half}}), C::InstantBattle{IB::CountUp{0, 13}}},
      {vztest::wrapped(M::CountUpFever{{half}}), C::InstantBattle{IB::CountUp{1, 13}}},
      {vztest::wrapped(M::CountUpEnemyKill{{half}}), C::InstantBattle{IB::CountUp{2, 13}}},
      // Lasting effects.
      {vztest::wrapped(M::ResistanceRed{{leaderMaster, half}}), character(CH::ElementResistance{E::Red, 12.5})},
      {vztest::wrapped(M::DamageCutRed{{leaderMaster, half}}), character(CH::ElementDamageCut{E::Red, 13})},
      {vztest::wrapped(M::DamageCutWhite{{leaderMaster, {-2.5, -2.5}}}), character(CH::ElementDamageCut{E::White, -2})},
      {vztest::wrapped(M::StunWinceSlayer{{leaderMaster, half}}), character(CH::PinchSlayer{12.5})},
      {vztest::wrapped(M::CharacterSlayer{{leaderMaster, redIds, half}}), character(CH::CharacterSlayer{red, 12.5})},
      {vztest::wrapped(M::DirectAttack2{{leaderMaster, {0, 0}}}), character(CH::AdditionalDirectAttack{{2, 0}})},
      {vztest::wrapped(M::PoisonStrength{ts()}), character(CH::PoisonStrength{12.5})},
      {vztest::wrapped(M::Scapegoat{{leaderMaster}}), character(CH::Scapegoat{})},
      {vztest::wrapped(M::StanWinceSlayerDownPrevent{{leaderMaster}}),
       character(CH::ConditionPrevent{T::PinchSlayer{S::Bad}})},
      {vztest::wrapped(M::PowerFlipDamageDownPrevent{}),
       C::Common{CA::Character{wholeParty, CH::ConditionPrevent{T::PowerFlipDamage{S::Bad}}}}},
      {vztest::wrapped(M::DebuffSlayer{{leaderMaster, half}}),
       character(CH::ConditionSlayer{T::All{S::Bad}, 12.5, ConditionSlayerAttackKind::All})},
      {vztest::wrapped(M::AttackPointUpDirectDamageSlayer{{leaderMaster, half}}),
       character(CH::ConditionSlayer{T::AttackPoint{S::Good}, 12.5, ConditionSlayerAttackKind::DirectAttack})},
      {vztest::wrapped(M::DamageCutSlayer{{leaderMaster, half}}),
       character(CH::ConditionSlayer{T::ElementDamageCut{S::Both}, 12.5, ConditionSlayerAttackKind::All})},
      // The debuff-resistance fragment of the enemy-condition families is the
      // pinch slayer raised, as the lasting rules read it.
      {vztest::wrapped(M::DebuffResistanceUpSlayer{{leaderMaster, half}}),
       character(CH::ConditionSlayer{T::PinchSlayer{S::Good}, 12.5, ConditionSlayerAttackKind::All})},
      {vztest::wrapped(M::ResistanceToDebuffResistanceUpEnemy{{leaderMaster, half}}),
       character(CH::ResistanceToConditionEnemy{T::PinchSlayer{S::Good}, 12.5})},
      {vztest::wrapped(M::ResistanceToResistanceAllUpEnemy{{leaderMaster, half}}),
       character(CH::ResistanceToConditionEnemy{T::AllElementResistance{S::Good}, 12.5})},
      {vztest::wrapped(M::ConditionDirectDamageShare{{leaderMaster, half}}),
       character(CH::ConditionShare{ConditionShareTargetKind{2}, 12.5})},
      {vztest::wrapped(M::ConditionResistanceRedShare{{leaderMaster, half}}),
       character(CH::ConditionShare{ConditionShareTargetKind{4}, 12.5})},
      {vztest::wrapped(M::ConditionCharacterSlayerShare{{leaderMaster, half}}),
       character(CH::ConditionShare{ConditionShareTargetKind{10}, 12.5})},
      {vztest::wrapped(M::ConditionStanWinceSlayerShare{{leaderMaster, half}}),
       character(CH::ConditionShare{ConditionShareTargetKind{13}, 12.5})},
      {vztest::wrapped(M::PowerFlipLv2DamageSlayer{{half}}), C::Common{CA::Battle{CB::PowerFlipLv2Damage{12.5}}}},
      {vztest::wrapped(M::FeverTimeExtension{{half}}), C::Common{CA::Battle{CB::FeverTime{12.5}}}},
      {vztest::wrapped(M::PowerFlipComboCountDown{{half}}), C::Common{CA::Battle{CB::PowerFlipComboCountDown{13}}}},
      // Extensions: the fourteen resistance ones carry a whole number; those of
      // the party's own conditions read no target and aim at the whole party.
      {vztest::wrapped(M::DamageCutExtend{ts()}), extend(T::ElementDamageCut{S::Both}, 12.5)},
      {vztest::wrapped(M::AttackPointUpExtend{ts({0.4, 0.4})}), extend(T::AttackPoint{S::Good}, 0.4)},
      {vztest::wrapped(M::ResistanceRedUpExtend{ts({0.4, 0.4})}), extend(T::ElementResistance{E::Red, S::Good}, 0)},
      {vztest::wrapped(M::ResistanceRedUpExtend{ts()}), extend(T::ElementResistance{E::Red, S::Good}, 13)},
      {vztest::wrapped(M::ResistanceBlackDownExtend{ts()}), extend(T::ElementResistance{E::Black, S::Bad}, 13)},
      {vztest::wrapped(M::ResistanceAllDownExtend{ts()}), extend(T::AllElementResistance{S::Bad}, 13)},
      {vztest::wrapped(M::StanWinceSlayerDownExtend{ts()}), extend(T::PinchSlayer{S::Bad}, 12.5)},
      {vztest::wrapped(M::DebuffResistanceUpExtend{ts()}), extend(T::DebuffResistance{}, 12.5)},
      {vztest::wrapped(M::AdditionalDirectAtttackExtend{ts()}), extend(T::AdditionalDirectAttack{}, 12.5)},
      {vztest::wrapped(M::SpeedupExtend{{half}}), extend(T::Speedup{}, 12.5, wholeParty)},
      {vztest::wrapped(M::PowerFlipDamageUpExtend{{half}}), extend(T::PowerFlipDamage{S::Good}, 12.5, wholeParty)},
      // Direct effects: fixed heal and damage are whole numbers (150.5 gives 151).
      {vztest::wrapped(M::FixedHeal{ts({100, 201})}), C::InstantCharacter{leader, IC::FixedHeal{151}}},
      {vztest::wrapped(M::FixedDamage{ts({12.4, 12.4})}), C::InstantCharacter{leader, IC::FixedDamage{12}}},
      {vztest::wrapped(M::FixedDamage{ts()}), C::InstantCharacter{leader, IC::FixedDamage{13}}},
      {vztest::wrapped(M::CoffinBaseCountUp{ts()}), C::InstantCharacter{leader, IC::CoffinBaseCountUp{13}}},
      {vztest::wrapped(M::Hp{ts({0.125, 0.125})}), C::InstantCharacter{leader, IC::Hp{0.125}}},
      {vztest::wrapped(M::CountUpSkillInvoke{ts()}), C::InstantCharacter{leader, IC::CountUp{0, 13}}},
      // Enemy damages: element Red 0 to Black 5, reference 0 max HP, 1 current HP, 2 attack.
      {vztest::wrapped(M::EnemyDamageByMaxHpRed{ts()}), C::InstantCharacter{leader, IC::EnemyDamage{0, 0, 12.5}}},
      {vztest::wrapped(M::EnemyDamageByCurrentHpGreen{ts()}), C::InstantCharacter{leader, IC::EnemyDamage{3, 1, 12.5}}},
      {vztest::wrapped(M::TriggerEnemyDamageByAttackBlack{ts()}),
       C::InstantCharacter{leader, IC::TriggerEnemyDamage{5, 2, 12.5}}},
  };
  // The complete content is compared, so a wrong target, duration or limit fails as much as a
  // wrong strength. The name printed on failure identifies the row.
  for (const auto& [master, expected] : cases) EXPECT_EQ(resolve(master), expected) << lang::constructorName(master);
}

// Fields are read in the order target, groups, strength; names that read no
// number resolve whatever the power value.
TEST(InstantAbilityContentResolution, ReportsTheEarliestFieldsError) {
  const AbilityPowerValue broken(1, 0);  // 14511 for any number
  const AbilityPowerValue unequal(1, 1);  // 14510 for unequal ends
  // Rows with two faults show the order. ConditionAttackPoint at power 1 of 1 has a bad target and
  // a range with unequal ends: 2039 means the target came first. ConditionCharacterSlayer with a
  // bad target and unknown groups also gives 2039, and with a good target, unknown groups and the
  // broken power it gives 2038, so the groups come before the strength. In the ConditionInvincible
  // row the pair half fills the frame field, so there 14510 comes from the duration.
  const std::tuple<M, AbilityPowerValue, int> cases[] = {
      {vztest::wrapped(M::ConditionAttackPoint{{unisonWithoutGroups, half, frames, two, lang::None}}), unequal, 2039},
      {vztest::wrapped(M::ConditionAttackPoint{timed()}), unequal, 14510},
      {vztest::wrapped(M::ConditionCharacterSlayer{{unisonWithoutGroups, unknownIds, half, frames, two, lang::None}}),
       power, 2039},
      {vztest::wrapped(M::ConditionCharacterSlayer{{leaderMaster, unknownIds, half, frames, two, lang::None}}), broken,
       2038},
      {vztest::wrapped(M::CharacterSlayer{{unisonWithoutGroups, unknownIds, half}}), power, 2039},
      {vztest::wrapped(M::CharacterSlayer{{leaderMaster, unknownIds, half}}), broken, 2038},
      {vztest::wrapped(M::Hp{{unisonWithoutGroups, half}}), broken, 2039},
      {vztest::wrapped(M::AttackPoint{{leaderMaster, half}}), broken, 14511},
      {vztest::wrapped(M::ConditionInvincible{{leaderMaster, half, two}}), unequal, 14510},
  };
  for (const auto& [master, at, code] : cases) {
    // The lambda discards the resolved content, since what matters here is the error alone.
    const auto e = vztest::raised<ClientError>([&] { resolve(master, at); });
    // Ends the test before an empty result could be dereferenced on the next line.
    ASSERT_TRUE(e) << lang::constructorName(master);
    EXPECT_EQ(e->code(), code) << lang::constructorName(master);
  }
  // The first two names read a target but no number and the third has no record at all, so the
  // power that gives 14511 for any number leaves them unaffected.
  for (const M& noNumber :
       {vztest::wrapped(M::AllConditionPrevent{{leaderMaster}}), vztest::wrapped(M::Scapegoat{{leaderMaster}}),
        vztest::wrapped(M::PowerFlipDamageDownPrevent{})})
    EXPECT_NO_THROW(resolve(noNumber, broken)) << lang::constructorName(noNumber);
}

// The names the one-shot rules share with the lasting rules go through the
// lasting rules' one resolver: each gives Common of what that resolver makes
// of the same record; the other Common names are the three one-shot ones.
TEST(InstantAbilityContentResolution, SharedNamesResolveAsTheLastingRulesDo) {
  using LM = during::CommonAbilityContentMasterValue;
  // These assets serve the direct calls to the lasting resolver, while resolve() builds its own.
  // Both come from the same helper, so group lookups agree.
  auto assets = vztest::groupAssets();
  // Both resolvers must be given the same power, or their strengths would differ for that reason
  // alone.
  const AbilityPowerValue at(2, 3);
  std::size_t shared = 0;
  // Names found in this vocabulary but not in the lasting one, kept in the order of declaration
  // because the loop runs by index.
  std::vector<std::string_view> ownCommon;
  for (std::size_t i = 0; i < M::kCount; ++i) {
    // The fields are filled here, because with blank records on both sides a resolver that mixed
    // up or dropped a field could still compare equal.
    const C got = resolve(lang::makeBlankWith<M>(i, KnownFields{}), at);
    // Matched by spelling, since the same name may stand at a different index in the other
    // vocabulary.
    const auto* lasting = std::find(LM::kConstructors.begin(), LM::kConstructors.end(), M::kConstructors[i]);
    // A name unknown to the lasting rules cannot be compared. It is noted if it still resolves to
    // Common, and skipped otherwise.
    if (lasting == LM::kConstructors.end()) {
      if (got.is<C::Common>()) ownCommon.push_back(M::kConstructors[i]);
      continue;
    }
    ++shared;
    // The distance from the start of the name table is the constructor index in the lasting
    // vocabulary. The same filler sets the same values, so the two records agree field by field.
    const LM same =
        lang::makeBlankWith<LM>(static_cast<std::size_t>(lasting - LM::kConstructors.begin()), KnownFields{});
    // Compared with the Common wrapper around it, so a shared name that resolved to another kind,
    // such as a timed condition, would fail here too.
    EXPECT_EQ(got, C::Common{during::CommonAbilityContentMasterValueTools::resolve(same, at, *assets)})
        << M::kConstructors[i];
  }
  // Guards the comparisons above, which would be skipped without notice if the spellings in the
  // two vocabularies drifted apart.
  EXPECT_EQ(shared, 152u);
  // A vector comparison, so the three names must also come in their declared order. A new Common
  // name without a lasting counterpart has to be added here and raises the count of 155 in
  // EveryNameHasOneKind.
  EXPECT_EQ(ownCommon,
            (std::vector<std::string_view>{"FeverTimeExtension", "PoisonStrength", "PowerFlipComboCountDown"}));
}

}  // namespace

}  // namespace instantAbilityContentResolutionTest
