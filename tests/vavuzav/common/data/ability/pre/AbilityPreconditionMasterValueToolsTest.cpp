// Every master precondition name resolved at one power, as one table; the
// errors that pass through; equal results for equal inputs.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::pre;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using M = AbilityPreconditionMasterValue;
using K = AbilityPreconditionKind;
using I = instant::InitialAbilityTriggerKind;
using V = instant::PartyCharacterVarietyKind;
using D = during::DuringAbilityTriggerKind;
using DC = during::DuringCharacterAbilityTriggerKind;
using DB = during::DuringBattleAbilityTriggerKind;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;
using S = vavuzav::common::data::character::condition::ConditionSign;
using E = vavuzav::common::data::character::condition::ElementTargetKind;

// One group in its two forms: the id list as the master records hold it, and the element group
// that resolving must give. "Red" is a key of neither the race table nor the tag table, so it has
// to be recognised as an element.
const std::vector<CharacterGroupId> redIds{CharacterGroupId{"Red"}};
const OrCharacterGroup red{{CharacterGroup::Element{ElementKind::Red}}};
// The puller of every test that reads one.
const AbilityTriggerPullerMasterValue pullerMaster =
    AbilityTriggerPullerMasterValue::OneOfParty{CharacterGroupsMasterRecord{lang::Some(redIds)}};
// The resolved counterpart of pullerMaster. Both must name the same group, because every expected
// value built with character() carries this one; changing one alone fails all of those rows.
const AbilityTriggerPullerKind puller = AbilityTriggerPullerKind::OneOfParty{lang::Some(red)};
// At power 3 of first max 5, (10, 20) is 15 and (0.25, 0.75) is 0.5.
const AbilityPowerPair threshold{10, 20};
// The records below differ only in which parts they carry (groups, threshold, puller), and each
// name in the table takes the one that fits it.
const GroupsThresholdPreconditionMasterRecord groupsThreshold{redIds, threshold};
const GroupsPreconditionMasterRecord groupsOnly{redIds};
const ThresholdPreconditionMasterRecord thresholdOnly{threshold};
// Power 3 of 5 lies (3 - 1) / (5 - 1) = 0.5 of the way from first to max, so the ratio is 0.25 +
// 0.5 * 0.5 = 0.5, while the count above is 10 + 0.5 * 10 = 15.
const PullerThresholdPreconditionMasterRecord pullerHp{pullerMaster, {0.25, 0.75}};
const PullerPreconditionMasterRecord pullerOnly{pullerMaster};

K initial(I kind) { return K::Initial{std::move(kind)}; }
// Adds the shared puller to each character trigger, so the rows state only what differs between
// them.
K character(DC trigger) { return K::During{D::Character{puller, std::move(trigger)}}; }
// Battle triggers take no puller, which is why the records of those names hold a threshold or
// nothing.
K battle(DB trigger) { return K::During{D::Battle{std::move(trigger)}}; }

// One row: a master value, its position among the alternatives of M, and the precondition it must
// resolve to. The position is written by hand so that a reordering of the alternatives shows up as
// a failure.
struct Case {
  std::size_t index;
  M master;
  K expected;
};

TEST(AbilityPreconditionMasterValueTools, ResolvesEveryName) {
  auto assets = vztest::groupAssets();
  // Numbers in the expected values have two sources: 15 and 0.5 are worked out from the threshold
  // records, while the 1 in Condition and the Some(1) limits are fixed, since pullerOnly has no
  // threshold to give them. High names carry false and Low names true; Up and Down pairs differ in
  // the sign, Good or Bad. LeaderCharacter, SecondCharacter and ThirdCharacter become the
  // zero-based positions 0, 1 and 2.
  const Case cases[] = {
      {0, M::Always{}, initial(I::Always{})},
      {1, M::Member{groupsThreshold}, initial(I::Member{red, 15, lang::Some(1)})},
      {2, M::MySelf{groupsOnly}, initial(I::MySelf{red})},
      {3, M::UnisonMyself{groupsOnly}, initial(I::UnisonMyself{red})},
      {4, M::ElementVariety{thresholdOnly}, initial(I::Variety{V::Element, 15, lang::Some(1)})},
      {5, M::RaceVariety{thresholdOnly}, initial(I::Variety{V::Race, 15, lang::Some(1)})},
      {6, M::SpecialityVariety{thresholdOnly}, initial(I::Variety{V::Speciality, 15, lang::Some(1)})},
      {7, M::HpHigh{pullerHp}, character(DC::Hp{0.5, false})},
      {8, M::HpLow{pullerHp}, character(DC::Hp{0.5, true})},
      {9, M::ComboHigh{thresholdOnly}, battle(DB::Combo{15, false})},
      {10, M::ComboLow{thresholdOnly}, battle(DB::Combo{15, true})},
      {11, M::Fever{}, battle(DB::Fever{})},
      {12, M::Multiball{thresholdOnly}, battle(DB::Multiball{15})},
      {13, M::ConditionAll{pullerOnly}, character(DC::Condition{T::All{S::Both}, 1, lang::Some(1)})},
      {14, M::ConditionDebuff{pullerOnly}, character(DC::Condition{T::All{S::Bad}, 1, lang::Some(1)})},
      {15, M::ConditionBuff{pullerOnly}, character(DC::Condition{T::All{S::Good}, 1, lang::Some(1)})},
      {16, M::ConditionAttackPointUp{pullerOnly}, character(DC::Condition{T::AttackPoint{S::Good}, 1, lang::Some(1)})},
      {17, M::ConditionAttackPointDown{pullerOnly}, character(DC::Condition{T::AttackPoint{S::Bad}, 1, lang::Some(1)})},
      {18, M::ConditionSkillDamageUp{pullerOnly}, character(DC::Condition{T::SkillDamage{S::Good}, 1, lang::Some(1)})},
      {19, M::ConditionSkillDamageDown{pullerOnly}, character(DC::Condition{T::SkillDamage{S::Bad}, 1, lang::Some(1)})},
      {20, M::ConditionResistanceUp{pullerOnly}, character(DC::Condition{T::ElementResistance{E{0}, S::Good}, 1, lang::Some(1)})},
      {21, M::ConditionResistanceDown{pullerOnly}, character(DC::Condition{T::ElementResistance{E{0}, S::Bad}, 1, lang::Some(1)})},
      {22, M::ConditionDamageCut{pullerOnly}, character(DC::Condition{T::ElementDamageCut{S::Both}, 1, lang::Some(1)})},
      {23, M::ConditionInvincible{pullerOnly}, character(DC::Condition{T::Invincible{}, 1, lang::Some(1)})},
      {24, M::ConditionRegeneration{pullerOnly}, character(DC::Condition{T::Regeneration{}, 1, lang::Some(1)})},
      {25, M::ConditionPoison{pullerOnly}, character(DC::Condition{T::Poison{}, 1, lang::Some(1)})},
      {26, M::ConditionParalysis{pullerOnly}, character(DC::Condition{T::Paralysis{}, 1, lang::Some(1)})},
      {27, M::ConditionFrozen{pullerOnly}, character(DC::Condition{T::Frozen{}, 1, lang::Some(1)})},
      {28, M::ConditionFeverPointUp{pullerOnly}, character(DC::Condition{T::FeverPoint{S::Good}, 1, lang::Some(1)})},
      {29, M::ConditionFeverPointDown{pullerOnly}, character(DC::Condition{T::FeverPoint{S::Bad}, 1, lang::Some(1)})},
      {30, M::ConditionStunifyUp{pullerOnly}, character(DC::Condition{T::Stunify{S::Good}, 1, lang::Some(1)})},
      {31, M::ConditionStunifyDown{pullerOnly}, character(DC::Condition{T::Stunify{S::Bad}, 1, lang::Some(1)})},
      {32, M::ConditionCharacterSlayerUp{pullerOnly}, character(DC::Condition{T::CharacterSlayer{S::Good}, 1, lang::Some(1)})},
      {33, M::ConditionCharacterSlayerDown{pullerOnly}, character(DC::Condition{T::CharacterSlayer{S::Bad}, 1, lang::Some(1)})},
      {34, M::ConditionStanWinceSlayerUp{pullerOnly}, character(DC::Condition{T::PinchSlayer{S::Good}, 1, lang::Some(1)})},
      {35, M::ConditionStanWinceSlayerDown{pullerOnly}, character(DC::Condition{T::PinchSlayer{S::Bad}, 1, lang::Some(1)})},
      {36, M::ConditionDebuffResistanceUp{pullerOnly}, character(DC::Condition{T::DebuffResistance{}, 1, lang::Some(1)})},
      {37, M::ConditionPiercing{}, battle(DB::Condition{T::Piercing{}, 1, lang::Some(1)})},
      {38, M::ConditionFlying{}, battle(DB::Condition{T::Flying{}, 1, lang::Some(1)})},
      {39, M::ConditionPowerFlipDamageUp{}, battle(DB::Condition{T::PowerFlipDamage{S::Good}, 1, lang::Some(1)})},
      {40, M::ConditionPowerFlipDamageDown{}, battle(DB::Condition{T::PowerFlipDamage{S::Bad}, 1, lang::Some(1)})},
      {41, M::Leader{}, initial(I::Leader{})},
      {42, M::LeaderCharacter{groupsOnly}, initial(I::CharacterAt{0, red})},
      {43, M::SecondCharacter{groupsOnly}, initial(I::CharacterAt{1, red})},
      {44, M::ThirdCharacter{groupsOnly}, initial(I::CharacterAt{2, red})},
      {45, M::EnemyHigh{thresholdOnly}, battle(DB::Enemy{15, false})},
      {46, M::EnemyLow{thresholdOnly}, battle(DB::Enemy{15, true})},
      {47, M::ConditionDirectDamageUp{pullerOnly}, character(DC::Condition{T::DirectDamage{S::Good}, 1, lang::Some(1)})},
      {48, M::ConditionDirectDamageDown{pullerOnly}, character(DC::Condition{T::DirectDamage{S::Bad}, 1, lang::Some(1)})},
      {49, M::ConditionSilence{pullerOnly}, character(DC::Condition{T::Silence{}, 1, lang::Some(1)})},
      {50, M::Barrier{pullerOnly}, character(DC::Barrier{})},
      {51, M::ConditionAdditionalDirectAttack{pullerOnly}, character(DC::Condition{T::AdditionalDirectAttack{}, 1, lang::Some(1)})},
      {52, M::ConditionSpeedup{}, battle(DB::Condition{T::Speedup{}, 1, lang::Some(1)})},
  };
  // A name added to M without a row here stops the test at this point, before the loop can pass on
  // an incomplete table.
  ASSERT_EQ(std::size(cases), M::kCount);
  for (const auto& c : cases) {
    // Not fatal, so one misplaced row does not hide the results of the rows after it.
    EXPECT_EQ(c.master.index(), c.index) << lang::show(c.master);
    // Kept in a variable because it is compared twice: with the expected value, and with a second
    // resolution from the same inputs and assets.
    const K got = AbilityPreconditionMasterValueTools::resolve(c.master, AbilityPowerValue(3, 5), *assets);
    // The constructor name is looked up by the hand-written index, so that index must stay below
    // kCount for the failure message to be readable.
    EXPECT_EQ(got, c.expected) << M::kConstructors[c.index] << " gave " << lang::show(got);
    // Resolved again at the same power: the same value.
    EXPECT_EQ(AbilityPreconditionMasterValueTools::resolve(c.master, AbilityPowerValue(3, 5), *assets), got);
  }
}

// Uses a power that cannot be resolved as a probe: a name that reads its threshold must raise, and
// a name without one must resolve as usual.
TEST(AbilityPreconditionMasterValueTools, TouchesThePowerOnlyForNamesWithAThreshold) {
  auto assets = vztest::groupAssets();
  // A first max of 0 leaves no range to place the power in. Constructing the value must not raise,
  // since this happens outside the checks below; the error is due only when a threshold is
  // resolved.
  const AbilityPowerValue broken(1, 0);
  // Each value is wrapped in M because the elements of a braced list need one common type, and the
  // alternatives are distinct types. The five cover groups, a puller and no record at all.
  for (const M& ok : {M(M::MySelf{groupsOnly}), M(M::ConditionBuff{pullerOnly}), M(M::Leader{}), M(M::Always{}), M(M::Fever{})}) {
    EXPECT_NO_THROW(AbilityPreconditionMasterValueTools::resolve(ok, broken, *assets)) << lang::show(ok);
  }
  // One name for each record shape that has a threshold: with groups, with a puller and a real
  // ratio, and alone. They also cover the three families of result: initial, character and battle.
  for (const M& bad : {M(M::Member{groupsThreshold}), M(M::HpLow{pullerHp}), M(M::ComboHigh{thresholdOnly})}) {
    auto e = vztest::raised<ClientError>([&] { AbilityPreconditionMasterValueTools::resolve(bad, broken, *assets); });
    // Fatal, because the next line dereferences e, which holds nothing when no ClientError was
    // raised.
    ASSERT_TRUE(e) << lang::show(bad);
    EXPECT_EQ(e->code(), 14511);
  }
}

TEST(AbilityPreconditionMasterValueTools, RoundsCountsAndKeepsRatiosReal) {
  auto assets = vztest::groupAssets();
  const GroupsThresholdPreconditionMasterRecord member{redIds, {2, 4}};
  // Covers both ends and the middle of the range (2, 4) at first max 5: power 1 gives 2, power 3
  // gives 2 + 0.5 * 2 = 3, and power 5 gives 4. Only the first element spells out the pair type;
  // the others convert to it.
  for (const auto& [power, n] : {std::pair{1, 2}, {3, 3}, {5, 4}}) {
    EXPECT_EQ(AbilityPreconditionMasterValueTools::resolve(M::Member{member}, AbilityPowerValue(power, 5), *assets),
              initial(I::Member{red, n, lang::Some(1)}));
  }
  // A group error wins over a threshold that cannot be resolved: groups are read first.
  const GroupsThresholdPreconditionMasterRecord badGroups{{CharacterGroupId{"x"}}, {1, 2}};
  // Both parts of this input are bad: "x" is no known group, and power 1 of first max 0 would
  // raise 14511 by itself. Getting 2038 therefore shows which part is read first.
  auto e = vztest::raised<ClientError>(
      [&] { AbilityPreconditionMasterValueTools::resolve(M::Member{badGroups}, AbilityPowerValue(1, 0), *assets); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2038);
}

}  // namespace
