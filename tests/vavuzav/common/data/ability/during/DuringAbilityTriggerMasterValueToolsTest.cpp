// The activity-condition names: their number, one case of every recipe and
// of every irregular resolution, the plain and counted condition forms, the
// real and rounded thresholds, the order of errors, and agreement with the
// preconditions of the same names. Master values are read from cells as
// master rows hold them.
#include <gtest/gtest.h>

#include <string>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValueTools.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace duringAbilityTriggerMasterValueToolsTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::during;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using M = DuringAbilityTriggerMasterValue;
using D = DuringAbilityTriggerKind;
using DC = DuringCharacterAbilityTriggerKind;
using DB = DuringBattleAbilityTriggerKind;
using P = CharacterFloatParameterKind;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;
using S = vavuzav::common::data::character::condition::ConditionSign;
using E = vavuzav::common::data::character::condition::ElementTargetKind;
using Tools = DuringAbilityTriggerMasterValueTools;

// V cannot be deduced from the text, so callers name it: the same string can be read as an
// activity condition with cell<M> and as a precondition with cell<PM>.
template <class V>
V cell(const std::string& text) {
  return vavuzav::master::runtime::parseCell<V>(text);
}
D resolve(const std::string& text, const AbilityPowerValue& power) {
  // The assets are needed because pullers such as OneOfParty look their groups up in them. A new
  // set per call keeps the table rows independent of one another.
  auto assets = vztest::groupAssets();
  return Tools::resolve(cell<M>(text), power, *assets);
}
// Power 3 of 5 is halfway, (3 - 1) / (5 - 1) = 0.5, so the results expected at this power are
// midpoints: (0.25,0.75) gives 0.5 and (2,4) gives 3.
const AbilityPowerValue kPower(3, 5);
const AbilityTriggerPullerKind me = AbilityTriggerPullerKind::Myself{};
// The shared puller is copied into the result and the condition is moved, so this can be called
// for any number of rows.
D mine(DC t) { return D::Character{me, std::move(t)}; }
D battle(DB t) { return D::Battle{std::move(t)}; }

TEST(DuringAbilityTriggerMasterValue, NamesAsDeclared) {
  // Asserted first, because the table below reads index 101, the last one that 102 names allow.
  ASSERT_EQ(M::kCount, 102u);
  // Positions are pinned along with the spelling: a name inserted ahead of one of these shifts it
  // and fails here, even if another name was removed to keep the count. The spellings are the keys
  // master cells use, so "Stan" and "Stun" have to stay as they are.
  const std::pair<std::size_t, std::string_view> spelt[] = {
      {27, "ConditionStanWinceSlayerUp"}, {60, "ConditionCountPowerFlipDamageDown"},
      {61, "ConditionCountPowerFlipDamageUp"}, {85, "StunWinceSlayerUp"}, {101, "MaxHpUp"}};
  for (const auto& [i, name] : spelt) EXPECT_EQ(M::kConstructors[i], name);
  // The six names without a record.
  for (const char* name : {"Fever", "ConditionPiercing", "ConditionFlying", "ConditionPowerFlipDamageUp",
                           "ConditionPowerFlipDamageDown", "ConditionSpeedup"}) {
    // These names must parse bare, without even an empty pair of brackets after them.
    EXPECT_NO_THROW(cell<M>(name)) << name;
  }
}

TEST(DuringAbilityTriggerMasterValueTools, ResolvesEachRecipeAndTheIrregularNames) {
  struct Case {
    std::string cell;
    D expected;
  };
  // The High and Low names share one kind and differ in its flag, which is true for Low. Counts
  // round: ComboHigh (12,13) gives 12.5 and so 13, ComboLow (10,14.8) gives 12.4 and so 12. A
  // plain condition name has the fixed threshold 1 and Some(1), while a counted one takes its
  // threshold from the range and its option from the last place, so ConditionCountSilence (2,4),5
  // gives 3 and Some(5). DebuffResistanceUp selects DebuffResistance here, unlike the PinchSlayer
  // that the one-shot slayer names of that fragment select.
  const Case cases[] = {
      {"HpHigh((Myself(()),(0.25,0.75)))", mine(DC::Hp{0.5, false})},
      {"HpLow((Leader(()),(0.25,0.75)))", D::Character{AbilityTriggerPullerKind::Member{0}, DC::Hp{0.5, true}}},
      {"ComboHigh(((12,13)))", battle(DB::Combo{13, false})},
      {"ComboLow(((10,14.8)))", battle(DB::Combo{12, true})},
      {"EnemyLow(((1,3)))", battle(DB::Enemy{2, true})},
      {"Fever", battle(DB::Fever{})},
      {"Multiball(((2,4)))", battle(DB::Multiball{3})},
      {"ConditionDebuff((Myself(())))", mine(DC::Condition{T::All{S::Bad}, 1, lang::Some(1)})},
      {"ConditionResistanceUp((Myself(())))", mine(DC::Condition{T::ElementResistance{E::All, S::Good}, 1, lang::Some(1)})},
      {"ConditionDamageCut((Myself(())))", mine(DC::Condition{T::ElementDamageCut{S::Both}, 1, lang::Some(1)})},
      {"ConditionStanWinceSlayerDown((Myself(())))", mine(DC::Condition{T::PinchSlayer{S::Bad}, 1, lang::Some(1)})},
      {"ConditionDebuffResistanceUp((Myself(())))", mine(DC::Condition{T::DebuffResistance{}, 1, lang::Some(1)})},
      {"ConditionPiercing", battle(DB::Condition{T::Piercing{}, 1, lang::Some(1)})},
      {"ConditionPowerFlipDamageUp", battle(DB::Condition{T::PowerFlipDamage{S::Good}, 1, lang::Some(1)})},
      {"ConditionCountBuff((Myself(()),(2,4),))", mine(DC::Condition{T::All{S::Good}, 3, lang::None})},
      {"ConditionCountPoison((Myself(()),(1,1),1))", mine(DC::Condition{T::Poison{}, 1, lang::Some(1)})},
      {"ConditionCountSilence((Myself(()),(2,4),5))", mine(DC::Condition{T::Silence{}, 3, lang::Some(5)})},
      {"ConditionCountPiercing(((2,4),2))", battle(DB::Condition{T::Piercing{}, 3, lang::Some(2)})},
      {"ConditionCountPowerFlipDamageDown(((2,4),))", battle(DB::Condition{T::PowerFlipDamage{S::Bad}, 3, lang::None})},
      {"ConditionCountPowerFlipDamageUp(((2,4),))", battle(DB::Condition{T::PowerFlipDamage{S::Good}, 3, lang::None})},
      {"ConditionCountSpeedup(((2,4),))", battle(DB::Condition{T::Speedup{}, 3, lang::None})},
      {"Barrier((Leader(())))", D::Character{AbilityTriggerPullerKind::Member{0}, DC::Barrier{}}},
      {"AttackUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::Attack{}, 0.5})},
      {"ResistanceAllElementUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::Resistance{E::All}, 0.5})},
      {"ResistanceBlackUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::Resistance{E::Black}, 0.5})},
      {"StunWinceSlayerUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::StunWinceSlayer{}, 0.5})},
      {"MaxHpUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::MaxHp{}, 0.5})},
      {"PowerFlipDamageUp(((0.25,0.75)))", battle(DB::ParameterUp{BattleFloatParameterKind::PowerFlipDamage, 0.5})},
      {"DamageCutSlayerUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::ConditionSlayer{T::ElementDamageCut{S::Both}}, 0.5})},
      {"DebuffResistanceUpSlayerUp((Myself(()),(0.25,0.75)))", mine(DC::ParameterUp{P::ConditionSlayer{T::DebuffResistance{}}, 0.5})},
  };
  for (const auto& c : cases) {
    const D got = resolve(c.cell, kPower);
    EXPECT_EQ(got, c.expected) << c.cell << " gave " << lang::show(got);
  }
}

TEST(DuringAbilityTriggerMasterValueTools, RatiosRunWithThePowerCountsRound) {
  // The ratio is (power - 1) / 4, so the range (0.3,0.5) gives 0.3 + 0 * 0.2, 0.3 + 0.5 * 0.2 and
  // 0.3 + 1 * 0.2. The results are compared without a tolerance.
  for (const auto& [power, ratio] : {std::pair{1, 0.3}, {3, 0.4}, {5, 0.5}}) {
    EXPECT_EQ(resolve("HpLow((Myself(()),(0.3,0.5)))", AbilityPowerValue(power, 5)), mine(DC::Hp{ratio, true})) << power;
  }
  // 12.5 rounds up, 12.4 down.
  EXPECT_EQ(resolve("ComboHigh(((12.5,12.5)))", kPower), battle(DB::Combo{13, false}));
  // Equal ends take the power out of the sum, so these two lines test the rounding alone.
  EXPECT_EQ(resolve("ComboHigh(((12.4,12.4)))", kPower), battle(DB::Combo{12, false}));
}

TEST(DuringAbilityTriggerMasterValueTools, PullerBeforeThresholdAndConstantsCannotFail) {
  const AbilityPowerValue broken(1, 0);
  // The first row has two faults, an unknown group and a range that the broken power cannot read;
  // 2038 shows that the puller is resolved first. The second swaps in the known group Red, so the
  // reading gets as far as the range and gives 14511. ComboLow has no puller, which leaves the
  // range as its one source of error.
  const std::pair<const char*, int> cases[] = {
      {"HpLow((OneOfParty(([nobody])),(1,2)))", 2038},
      {"HpLow((OneOfParty(([Red])),(1,2)))", 14511},
      {"ConditionCountBuff((TotalOfParty(([nobody])),(1,2),))", 2038},
      {"ComboLow(((1,2)))", 14511},
  };
  for (const auto& [text, code] : cases) {
    auto e = vztest::raised<ClientError>([&] { resolve(text, broken); });
    // Must stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(e) << text;
    EXPECT_EQ(e->code(), code) << text;
  }
  // A plain condition name takes its threshold from a constant, not from a range, so the unusable
  // power is not consulted. Reading the power before knowing that a number is needed would make
  // these throw.
  for (const char* text : {"Fever", "ConditionSpeedup", "ConditionPoison((Myself(())))", "Barrier((Myself(())))"}) {
    EXPECT_NO_THROW(resolve(text, broken)) << text;
  }
}

// Every precondition name that tests the running battle is also an
// activity-condition name with the same record; both give the same value.
TEST(DuringAbilityTriggerMasterValueTools, AgreesWithThePreconditionsOfTheSameNames) {
  using PM = pre::AbilityPreconditionMasterValue;
  using PK = pre::AbilityPreconditionKind;
  auto assets = vztest::groupAssets();
  // The group has to be one the test assets know, because an unknown one would raise 2038 during
  // resolution.
  const std::string puller = "OneOfParty(([Red]))";
  std::size_t shared = 0;
  for (std::size_t i = 0; i < PM::kCount; ++i) {
    const std::string name(PM::kConstructors[i]);
    // Records by what the precondition name carries: try each in turn.
    for (const std::string& args : {std::string(""), "((" + puller + "))", "((" + puller + ",(0.25,0.75)))",
                                   std::string("(((2,4)))")}) {
      // Declared outside the try block so that the parsed value is still there once parsing has
      // succeeded.
      PM p;
      try {
        // Parsing serves as the test of whether this argument form fits the name's record: a
        // mismatch raises ClientError.
        p = cell<PM>(name + args);
      } catch (const ClientError&) {
        // Moves on to the next form. A name that fits none of the four adds nothing to the count.
        continue;
      }
      // This stands outside the try block, so an error from the resolver fails the test instead of
      // being taken for a form that does not fit.
      const PK kind = pre::AbilityPreconditionMasterValueTools::resolve(p, kPower, *assets);
      // A precondition of another kind has no counterpart here, and the form has already been
      // found, so the remaining forms are skipped.
      if (!kind.is<PK::During>()) break;
      // The same text is read in the other vocabulary. If the name were missing there or had
      // another record, the parse would throw and fail the test.
      const D during = Tools::resolve(cell<M>(name + args), kPower, *assets);
      EXPECT_EQ(kind.as<PK::During>().trigger, during) << name;
      // Counted once per name, since the break below leaves the loop over the forms.
      ++shared;
      break;
    }
  }
  // The comparisons above run just for names that get that far, so without this total the test
  // would pass even if no name matched.
  EXPECT_EQ(shared, 42u);
}

}  // namespace

}  // namespace duringAbilityTriggerMasterValueToolsTest
