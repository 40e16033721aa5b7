// The lasting-effect names: their number and irregular spellings, one case
// of every recipe and of every irregular resolution, the three enemy-
// condition families over the same fragments, the power read only where a
// strength is, rounding of the damage cuts, and the order of errors. Master
// values are read from cells as master rows hold them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentMasterValueTools.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace commonAbilityContentMasterValueToolsTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::during;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using M = CommonAbilityContentMasterValue;
using CA = CommonAbilityContent;
using CC = CommonAbilityCharacterContent;
using CB = CommonAbilityBattleContent;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;
using S = vavuzav::common::data::character::condition::ConditionSign;
using E = vavuzav::common::data::character::condition::ElementTargetKind;
using Share = vavuzav::common::data::character::condition::ConditionShareTargetKind;
using A = vavuzav::common::data::character::condition::ConditionSlayerAttackKind;
using Tools = CommonAbilityContentMasterValueTools;

// Builds the value from the text of a master cell, so the tests also cover the spelling of names
// and the nesting of records, which values made directly in code would pass by.
M cell(const std::string& text) { return vavuzav::master::runtime::parseCell<M>(text); }
// Name i with a target and the strength (0.25, 0.75), 0.5 at power 3 of 5.
M named(std::size_t i) { return cell(std::string(M::kConstructors[i]) + "((Myself,(0.25,0.75)))"); }
// Most expected results target the owner, so only the content is left to write in a row.
CA mine(CC c) { return CA::Character{AbilityTargetKind::Myself{}, std::move(c)}; }

// Power 3 of 5 lies halfway, (3 - 1) / (5 - 1) = 0.5. A strength of (0.25, 0.75) therefore gives
// 0.25 + 0.5 * 0.5 = 0.5, and (10, 20) gives 15.
const AbilityPowerValue kPower(3, 5);

// Later tests address names by index, so both the count and the position of a name matter.
// Inserting a name in the middle shifts every range used below.
TEST(CommonAbilityContentMasterValue, NamesAsDeclared) {
  // An ASSERT because index 151 is read afterwards, which needs at least 152 names.
  ASSERT_EQ(M::kCount, 152u);
  // The spelling is matched as it stands, Stun in one name and Stan in others. Cells are parsed by
  // these names, so making them uniform would break the reading of rows.
  const std::pair<std::size_t, std::string_view> spelt[] = {
      {21, "StunWinceSlayer"}, {41, "StanWinceSlayerDownPrevent"}, {121, "ConditionStanWinceSlayerShare"},
      {42, "PowerFlipDamageDownPrevent"}, {123, "SecondSkillGauge"}, {151, "ResistanceToDebuffResistanceUpEnemy"}};
  for (const auto& [i, name] : spelt) EXPECT_EQ(M::kConstructors[i], name);
  // The one name without a record is a plain constant of the cell.
  EXPECT_EQ(cell("PowerFlipDamageDownPrevent").index(), 42u);
}

// Each row goes the whole way: the text is parsed, resolved at half power with the group tables,
// and compared with the finished content.
TEST(CommonAbilityContentMasterValueTools, ResolvesEachRecipeAndTheIrregularNames) {
  auto assets = vztest::groupAssets();
  // The group list that the id Red in a cell has to resolve to through the group tables.
  const vavuzav::common::data::ability::OrCharacterGroup red{{CharacterGroup::Element{ElementKind::Red}}};
  struct Case {
    std::string cell;
    CA expected;
  };
  // Leader becomes Member{0}, and the digit of DirectAttack2 and DirectAttack3 becomes the first
  // field of the content. PowerFlipDamageDownPrevent carries no target, so the whole party without
  // a filter is filled in. Names with Down give the sign Bad and names with Up give Good, while
  // AllConditionPrevent and the damage cut slayer use Both.
  const Case cases[] = {
      {"AttackPoint((Myself,(0.25,0.75)))", mine(CC::AttackPoint{0.5})},
      {"SkillGaugeCharging((Leader,(0.25,0.75)))", CA::Character{AbilityTargetKind::Member{0}, CC::SkillGaugeCharging{0.5}}},
      {"ResistanceAllElement((Myself,(0.25,0.75)))", mine(CC::ElementResistance{E::All, 0.5})},
      {"ResistanceBlack((Myself,(0.25,0.75)))", mine(CC::ElementResistance{E::Black, 0.5})},
      {"DamageCutAllElement((Myself,(10,20)))", mine(CC::ElementDamageCut{E::All, 15})},
      {"DamageCutGreen((Myself,(10,20)))", mine(CC::ElementDamageCut{E::Green, 15})},
      {"CharacterSlayer((Myself,[Red],(0.25,0.75)))", mine(CC::CharacterSlayer{red, 0.5})},
      {"CharacterSlayer((Myself,[],(0.25,0.75)))", mine(CC::CharacterSlayer{{}, 0.5})},
      {"StunWinceSlayer((Myself,(0.25,0.75)))", mine(CC::PinchSlayer{0.5})},
      {"DebuffResistance((Myself,(0.25,0.75)))", mine(CC::DebuffResistance{0.5})},
      {"PowerFlipDamage(((0.25,0.75)))", CA::Battle{CB::PowerFlipDamage{0.5}}},
      {"PowerFlipLv2DamageSlayer(((0.25,0.75)))", CA::Battle{CB::PowerFlipLv2Damage{0.5}}},
      {"Speedup(((0.25,0.75)))", CA::Battle{CB::Speedup{0.5}}},
      {"EaseOfHeal((Party(([Red])),(0.25,0.75)))", CA::Character{AbilityTargetKind::Party{lang::Some(red)}, CC::EaseOfHeal{0.5}}},
      {"Scapegoat((TriggerPuller))", CA::Character{AbilityTargetKind::TriggerPuller{}, CC::Scapegoat{}}},
      {"DirectAttack2((Myself,(0,0)))", mine(CC::AdditionalDirectAttack{AdditionalDirectAttackContent{2, 0}})},
      {"DirectAttack3((Myself,(0.25,0.75)))", mine(CC::AdditionalDirectAttack{AdditionalDirectAttackContent{3, 0.5}})},
      {"AllConditionPrevent((Myself))", mine(CC::ConditionPrevent{T::All{S::Both}})},
      {"ResistanceAllDownPrevent((Myself))", mine(CC::ConditionPrevent{T::AllElementResistance{S::Bad}})},
      {"ResistanceRedDownPrevent((Myself))", mine(CC::ConditionPrevent{T::ElementResistance{E::Red, S::Bad}})},
      {"StanWinceSlayerDownPrevent((Myself))", mine(CC::ConditionPrevent{T::PinchSlayer{S::Bad}})},
      {"SilencePrevent((Myself))", mine(CC::ConditionPrevent{T::Silence{}})},
      {"PowerFlipDamageDownPrevent",
       CA::Character{AbilityTargetKind::Party{lang::None}, CC::ConditionPrevent{T::PowerFlipDamage{S::Bad}}}},
      {"ResistanceAllUpSlayer((Myself,(0.25,0.75)))", mine(CC::ConditionSlayer{T::AllElementResistance{S::Good}, 0.5, A::All})},
      {"DebuffResistanceUpSlayer((Myself,(0.25,0.75)))", mine(CC::ConditionSlayer{T::PinchSlayer{S::Good}, 0.5, A::All})},
      {"DamageCutDirectDamageSlayer((Myself,(0.25,0.75)))",
       mine(CC::ConditionSlayer{T::ElementDamageCut{S::Both}, 0.5, A::DirectAttack})},
      {"DebuffResistanceUpDirectDamageSlayer((Myself,(0.25,0.75)))",
       mine(CC::ConditionSlayer{T::PinchSlayer{S::Good}, 0.5, A::DirectAttack})},
      {"ConditionAttackPointShare((Myself,(0.25,0.75)))", mine(CC::ConditionShare{Share::AttackPoint, 0.5})},
      {"ConditionResistanceAllShare((Myself,(0.25,0.75)))", mine(CC::ConditionShare{Share::ElementResistanceAll, 0.5})},
      {"ConditionResistanceRedShare((Myself,(0.25,0.75)))", mine(CC::ConditionShare{Share::ElementResistanceRed, 0.5})},
      {"ConditionCharacterSlayerShare((Myself,(0.25,0.75)))", mine(CC::ConditionShare{Share::CharacterSlayer, 0.5})},
      {"ConditionStanWinceSlayerShare((Myself,(0.25,0.75)))", mine(CC::ConditionShare{Share::PinchSlayer, 0.5})},
      {"ConditionDirectDamageShare((Myself,(0.25,0.75)))", mine(CC::ConditionShare{Share::DirectDamage, 0.5})},
      {"SecondSkillGauge((Myself,(0.25,0.75)))", mine(CC::SecondSkillGauge{0.5})},
      {"ResistanceToResistanceYellowDownEnemy((Myself,(0.25,0.75)))",
       mine(CC::ResistanceToConditionEnemy{T::ElementResistance{E::Yellow, S::Bad}, 0.5})},
      {"ResistanceToDebuffResistanceUpEnemy((Myself,(0.25,0.75)))",
       mine(CC::ResistanceToConditionEnemy{T::PinchSlayer{S::Good}, 0.5})},
  };
  for (const auto& c : cases) {
    const CA got = Tools::resolve(cell(c.cell), kPower, *assets);
    // Prints the resolved content next to the cell text, since a plain mismatch would not show
    // which row it belongs to.
    EXPECT_EQ(got, c.expected) << c.cell << " gave " << lang::show(got);
  }
  // A negative strength stays a reduction.
  EXPECT_EQ(Tools::resolve(cell("AttackPoint((Myself,(-0.5,-0.5)))"), kPower, *assets), mine(CC::AttackPoint{-0.5}));
}

// The same 28 conditions appear in three runs of names, starting at 53, 81 and 124. Position i in
// each run must resolve to the same condition, so a name added to one run needs its partners at
// the same place in the others.
TEST(CommonAbilityContentMasterValueTools, EnemyConditionFamiliesShareTheirFragments) {
  auto assets = vztest::groupAssets();
  // With i = 27 the indices are 80, 108 and 151, the last of each run. 151 is also the last name
  // of all.
  for (std::size_t i = 0; i < 28; ++i) {
    const auto slayer = Tools::resolve(named(53 + i), kPower, *assets);
    const auto direct = Tools::resolve(named(81 + i), kPower, *assets);
    const auto resistance = Tools::resolve(named(124 + i), kPower, *assets);
    // These references point into the three results above, which must stay named locals for as
    // long as the references are used.
    const auto& s = slayer.as<CA::Character>().content.as<CC::ConditionSlayer>();
    const auto& d = direct.as<CA::Character>().content.as<CC::ConditionSlayer>();
    const auto& r = resistance.as<CA::Character>().content.as<CC::ResistanceToConditionEnemy>();
    EXPECT_EQ(s.condition, d.condition) << M::kConstructors[53 + i];
    EXPECT_EQ(s.condition, r.condition) << M::kConstructors[124 + i];
    // The first run applies to all attacks and the second to direct attacks only. This is the one
    // thing that tells their contents apart.
    EXPECT_EQ(s.attackKind, A::All);
    EXPECT_EQ(d.attackKind, A::DirectAttack);
    EXPECT_EQ(s.strength, 0.5);
  }
}

// Lists by index the names whose record has no strength: 24 to 42, 44, 47 and 48. The gaps at 43,
// 45 and 46 are names that do read one.
bool readsNoStrength(std::size_t i) { return (i >= 24 && i <= 42) || i == 44 || i == 47 || i == 48; }
// Name i with the record it carries: a target, the groups of CharacterSlayer
// and the strength (1, 2) where it reads them.
M withRecord(std::size_t i) {
  const std::string name(M::kConstructors[i]);
  // Has to come before the next check, which also covers 42 and would add a record to a name that
  // takes none.
  if (i == 42) return cell(name);
  if (readsNoStrength(i)) return cell(name + "((Myself))");
  // These names act on the battle, so their record holds the strength alone and no target.
  if (i == 23 || (i >= 49 && i <= 52)) return cell(name + "(((1,2)))");
  // CharacterSlayer has a group list between target and strength. The empty list resolves without
  // looking up an id.
  if (i == 20) return cell(name + "((Myself,[],(1,2)))");
  return cell(name + "((Myself,(1,2)))");
}

// Every content alternative but the three that only one-shot rules make.
TEST(CommonAbilityContentMasterValueTools, NamesReachEveryContentButTheOneShotOnes) {
  auto assets = vztest::groupAssets();
  // The sets collect the index of the content alternative that each name resolves to. Several
  // names may land on one index, so their sizes say nothing about the number of names.
  std::set<std::size_t> battle, character;
  for (std::size_t i = 0; i < M::kCount; ++i) {
    // Power 3 of 5 is valid, so the names with a strength resolve as well and can be counted.
    const CA c = Tools::resolve(withRecord(i), kPower, *assets);
    if (const auto* b = c.getIf<CA::Battle>()) battle.insert(b->content.index());
    if (const auto* ch = c.getIf<CA::Character>()) character.insert(ch->content.index());
  }
  // Written out in full, so a battle content that becomes reachable, or stops being so, fails
  // here.
  EXPECT_EQ(battle, (std::set<std::size_t>{0, 1, 2, 3, 6}));  // not FeverTime, PowerFlipComboCountDown
  std::set<std::size_t> all;
  // Built from the count of alternatives, so a new character content fails this test until some
  // name reaches it or it is excluded below.
  for (std::size_t k = 0; k < CC::kCount; ++k) all.insert(k);
  all.erase(14);  // PoisonStrength
  EXPECT_EQ(character, all);
}

// The power is unusable on purpose. A name that resolves without an error cannot have used it, and
// one that reads a strength must raise the power error.
TEST(CommonAbilityContentMasterValueTools, OnlyNamesWithAStrengthReadThePower) {
  auto assets = vztest::groupAssets();
  // A max power of 0 cannot be interpolated. The strength in withRecord has unequal ends, 1 and 2,
  // so no shortcut for equal ends can hide the problem.
  const AbilityPowerValue broken(1, 0);
  for (std::size_t i = 0; i < M::kCount; ++i) {
    const bool noStrength = readsNoStrength(i);
    const std::string name(M::kConstructors[i]);
    // Parsed outside the lambda, so that an error caught below can only come from resolving.
    const M value = withRecord(i);
    auto e = vztest::raised<ClientError>([&] { Tools::resolve(value, broken, *assets); });
    if (noStrength) {
      EXPECT_FALSE(e) << name;
    } else {
      // Guards the access to e on the next line. If no error was raised, the test ends here.
      ASSERT_TRUE(e) << name;
      EXPECT_EQ(e->code(), 14511) << name;
    }
  }
}

// Damage cuts are whole numbers and are rounded after interpolation. The other strengths keep
// their fraction.
TEST(CommonAbilityContentMasterValueTools, DamageCutsRoundHalvesUpOtherStrengthsStayReal) {
  auto assets = vztest::groupAssets();
  // Power 2 of 3 is the midpoint, so neighbouring whole numbers land exactly on a half.
  const AbilityPowerValue middle(2, 3);
  // Halfway between 2 and 3 is 2.5, which goes up to 3.
  EXPECT_EQ(Tools::resolve(cell("DamageCutRed((Myself,(2,3)))"), middle, *assets), mine(CC::ElementDamageCut{E::Red, 3}));
  // The midpoint is -2.5 and becomes -2. Halves go towards the larger number, not away from zero,
  // so a symmetric rounding would give -3 and fail.
  EXPECT_EQ(Tools::resolve(cell("DamageCutRed((Myself,(-2,-3)))"), middle, *assets), mine(CC::ElementDamageCut{E::Red, -2}));
  // The same range under a resistance stays 2.5.
  EXPECT_EQ(Tools::resolve(cell("ResistanceRed((Myself,(2,3)))"), middle, *assets), mine(CC::ElementResistance{E::Red, 2.5}));
  // Equal ends give that value at every power, a first max power of 1 included.
  for (const AbilityPowerValue p : {AbilityPowerValue(1, 1), AbilityPowerValue(7, 1), AbilityPowerValue(4, 5)}) {
    // Power 7 with a max of 1 lies outside the range and still gives 0.4, so equal ends must be
    // handled before any check or division by max power minus 1.
    EXPECT_EQ(Tools::resolve(cell("Stunify((Myself,(0.4,0.4)))"), p, *assets), mine(CC::Stunify{0.4}));
  }
  // With unequal ends a max power of 1 leaves no span to interpolate over, 1 - 1 = 0. This raises
  // 14510, a different code from the 14511 that a max power of 0 gives.
  auto e = vztest::raised<ClientError>([&] { Tools::resolve(cell("Stunify((Myself,(0.4,0.5)))"), AbilityPowerValue(1, 1), *assets); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 14510);
}

// Resolving goes from target to groups to strength and stops at the first error. The code raised
// therefore tells which part was reached.
TEST(CommonAbilityContentMasterValueTools, TargetThenGroupsThenStrength) {
  auto assets = vztest::groupAssets();
  // Makes the strength fail in every row, so each expected code other than 14511 proves that its
  // part was resolved earlier.
  const AbilityPowerValue broken(1, 0);
  // Each row mends the part that failed before. The first has a bad target and an unknown group
  // and gives the target's 2039. The second has its unknown id inside the target, with valid
  // groups after it. The third fails in the groups, and only the fourth gets as far as the
  // strength.
  const std::pair<const char*, int> cases[] = {
      {"CharacterSlayer((UnisonParty(()),[nobody],(1,2)))", 2039},
      {"CharacterSlayer((Party(([nobody])),[Red],(1,2)))", 2038},
      {"CharacterSlayer((Myself,[nobody],(1,2)))", 2038},
      {"CharacterSlayer((Myself,[Red],(1,2)))", 14511},
  };
  for (const auto& [text, code] : cases) {
    // The cell is parsed inside the lambda too, so the expected code also shows that the text was
    // read without an error of its own.
    auto e = vztest::raised<ClientError>([&] { Tools::resolve(cell(text), broken, *assets); });
    ASSERT_TRUE(e) << text;
    EXPECT_EQ(e->code(), code) << text;
  }
}

}  // namespace

}  // namespace commonAbilityContentMasterValueToolsTest
