// An instant rule built from its master record: the trigger reads the
// resolved content (only-real flag, initial kind), the whole-number reads
// round halves upward, the effect animations follow the content, and the
// first failing field stops the building.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityCells.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityMasterRecord.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"
#include "vavuzav/common/data/ability/support/PartyFixture.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace instantAbilitySourceTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::instant;
using vavuzav::error::ClientError;
using TM = InstantAbilityTriggerMasterValue;
using CM = InstantAbilityContentMasterValue;
using PM = pre::AbilityPreconditionMasterValue;
using C = InstantAbilityContent;
using K = InstantAbilityTriggerKind;
using B = InstantBattleAbilityTriggerKind;
using IC = InstantAbilityInstantCharacterContent;
using IB = InstantAbilityInstantBattleContent;

// This target names no character groups, so resolving it can't raise a group error. That leaves
// the other fields of a case free to decide the outcome.
const AbilityTargetMasterValue myselfMaster = AbilityTargetMasterValue::Myself{};
// Both ends are equal because these tests mostly build at power {1, 1}, where a pair with unequal
// ends is refused with 14510. At that power it reads as 1.
const AbilityPowerPair one{1, 1};
// A threshold of 10 at both ends with no limit, so at power {1, 1} a trigger made from it holds 10
// and lang::None.
const InstantTriggerThresholdMasterRecord tenFlips{{10, 10}, lang::None};

// The defaults give a rule that has no precondition to fail and whose equal pairs read as written.
// The asset handle is local and gone on return, so callers can only use what the source resolved
// while it was being built.
InstantAbilitySource build(TM trigger, CM content, PM precondition = PM::Always{}, AbilityPowerValue power = {1, 1}) {
  auto assets = vztest::groupAssets();
  return InstantAbilitySource({std::move(precondition), std::move(trigger), std::move(content)}, power, *assets);
}

// The trigger is the same in each case, so a difference in the flag can come only from the
// content. The two count-up contents set it; the heal, combo and attack contents leave it off.
TEST(InstantAbilitySource, CountingTriggersCountOnlyRealEventsForACountUp) {
  const std::pair<CM, bool> cases[] = {
      {CM::CountUpPowerFlip{{{3, 3}}}, true},
      {CM::CountUpSkillInvoke{{myselfMaster, {3, 3}}}, true},
      {CM::FixedHeal{{myselfMaster, {3, 3}}}, false},
      {CM::AddCombo{{{3, 3}}}, false},
      {CM::AttackPoint{{myselfMaster, one}}, false},
  };
  for (const auto& [content, onlyReal] : cases) {
    const auto s = build(TM::PowerFlip{tenFlips}, content);
    EXPECT_EQ(s.shouldCountOnlyReal(), onlyReal) << lang::constructorName(content);
    // The flag has to reach the stored trigger as well as the getter, so it is checked again as
    // the third member of Count. For CountUpPowerFlip the whole trigger is Count{0, 10, true, 0};
    // for FixedHeal it is Count{0, 10, false, 0}.
    EXPECT_EQ(s.trigger, (K::Battle{B::Count{0, 10, onlyReal, 0}, lang::None})) << lang::constructorName(content);
  }
}

TEST(InstantAbilitySource, BattleStartTriggersTakeTheContentsInitialKind) {
  const AbilityTargetKind me = AbilityTargetKind::Myself{};
  // The outer constructor alone does not settle the kind. Among the InstantCharacter contents Hp
  // and SkillGauge give 0 while RatioHeal and Barrier give 1, and among the InstantBattle ones
  // AddCombo gives 0 while AddFeverPoint and CountUp give 1. A new content therefore needs its own
  // decision, not that of its family.
  const std::pair<C, lang::Int> kinds[] = {
      {C::Common{during::CommonAbilityContent::Battle{during::CommonAbilityBattleContent::Speedup{1}}}, 0},
      {C::ConditionBattle{vavuzav::common::data::character::condition::ConditionChangeContent::Piercing{}, 60,
                          lang::None, 1, false},
       1},
      {C::DurationTimeCharacter{me, InstantAbilityDurationTimeCharacterContent::Scapegoat{}, 60, lang::None}, 1},
      {C::InstantCharacter{me, IC::CoffinBaseCountUp{1}}, 0},
      {C::InstantCharacter{me, IC::Hp{0.1}}, 0},
      {C::InstantCharacter{me, IC::SkillGauge{0.1}}, 0},
      {C::InstantCharacter{me, IC::RatioHeal{0.1}}, 1},
      {C::InstantCharacter{me, IC::FixedDamage{1}}, 1},
      {C::InstantCharacter{me, IC::Barrier{0.1}}, 1},
      {C::InstantCharacter{me, IC::TriggerEnemyDamage{0, 0, 0.1}}, 1},
      {C::InstantBattle{IB::AddCombo{1}}, 0},
      {C::InstantBattle{IB::AddFeverPoint{1}}, 1},
      {C::InstantBattle{IB::CountUp{0, 1}}, 1},
  };
  for (const auto& [content, kind] : kinds)
    EXPECT_EQ(InstantAbilitySource::resolveInitialKind(content), kind) << lang::show(content);
  // The table above calls the static function directly. These two builds go through the
  // constructor, to show that the kind found for the resolved content ends up in the trigger:
  // AttackPoint gives 0 here and RatioHeal gives 1 below.
  EXPECT_EQ(build(TM::Initial{}, CM::AttackPoint{{myselfMaster, one}}).trigger,
            (K::Initial{0, InitialAbilityTriggerKind::Always{}}));
  EXPECT_EQ(build(TM::Initial{}, CM::RatioHeal{{myselfMaster, one}}).trigger,
            (K::Initial{1, InitialAbilityTriggerKind::Always{}}));
}

TEST(InstantAbilitySource, WholeNumberReadsRoundHalvesUpward) {
  // The Hp content plays no part in the reads below. What matters is the power {1, 1}, which takes
  // pairs with equal ends as they stand, so rounding is the one thing that changes the numbers.
  const auto s = build(TM::Initial{}, CM::Hp{{myselfMaster, one}}, PM::Always{}, {1, 1});
  // The negative half tells the rounding rules apart: -12.5 goes up to -12, where rounding away
  // from zero would give -13. 12.5 becomes 13, and 12.49 stays below the half and becomes 12.
  const std::pair<AbilityPowerPair, lang::Int> cases[] = {{{12.5, 12.5}, 13}, {{12.49, 12.49}, 12}, {{-12.5, -12.5}, -12}};
  for (const auto& [number, whole] : cases) {
    EXPECT_EQ(s.resolveDamageInt(number), whole) << number.power1;
    // Damage and cure are doubles but carry the same rounded number as the integer read, so 12.5
    // gives exactly 13.0 and comparing with == is sound.
    EXPECT_EQ(s.resolveDamage(number), static_cast<double>(whole)) << number.power1;
    EXPECT_EQ(s.resolveCure(number), static_cast<double>(whole)) << number.power1;
  }
}

TEST(InstantAbilitySource, ListsTheAnimationsOfItsContent) {
  // The lists are compared as vectors, so the order of the layouts counts too. Both damage
  // contents expect the same two layouts although they differ in element and in what the damage is
  // based on, and the last three contents must add nothing at all.
  const std::pair<CM, std::vector<std::string>> cases[] = {
      {CM::Barrier{{myselfMaster, one}},
       {"layout battle/effect/hit/condition/barrier/barrier_ball",
        "layout battle/effect/hit/condition/barrier/breaking_barrier"}},
      {CM::EnemyDamageByAttackRed{{myselfMaster, one}},
       {"layout battle/common/layer1/total_ability_damage_effect",
        "layout battle/effect/hit/ability_damage/ability_damage"}},
      {CM::TriggerEnemyDamageByMaxHpBlack{{myselfMaster, one}},
       {"layout battle/common/layer1/total_ability_damage_effect",
        "layout battle/effect/hit/ability_damage/ability_damage"}},
      {CM::AttackPoint{{myselfMaster, one}}, {}},
      {CM::ConditionPiercing{{{60, 60}, lang::None}}, {}},
      {CM::AddCombo{{one}}, {}},
  };
  // The same for either owner and whatever the battle shows.
  vavuzav::scene::battle::battle::BattleFeaturePermitData nothingShown;
  nothingShown.displaysSkillCutin = nothingShown.playsSoundEffect = nothingShown.displaysAbility = false;
  for (const auto& [content, layouts] : cases) {
    const auto s = build(TM::Initial{}, content);
    for (const auto owner : {vavuzav::common::data::character::BattleCharacterOwner::Me,
                             vavuzav::common::data::character::BattleCharacterOwner::Somebody}) {
      for (const auto& permits : {vavuzav::scene::battle::battle::BattleFeaturePermitData{}, nothingShown}) {
        // The builder gathers lines as it is used, so each combination starts with a fresh one; a
        // shared one would carry over the layouts of the previous owner or permits. Six contents,
        // two owners and two permit sets make 24 comparisons.
        vztest::RecordingBuilder b;
        s.resolvePathCollection(b, owner, permits);
        EXPECT_EQ(b.lines, layouts) << lang::constructorName(content);
      }
    }
  }
}

// Precondition, content, trigger: the first failure is the one reported.
TEST(InstantAbilitySource, StopsAtTheFirstFailingStep) {
  // A unison target whose group list is None fails with 2039, a different code from the 2038 of an
  // unknown group, so the two failures can be told apart.
  const AbilityTargetMasterValue unisonWithoutGroups =
      AbilityTargetMasterValue::UnisonParty{CharacterGroupsMasterRecord{lang::None}};
  const PM badPrecondition = PM::MySelf{{{CharacterGroupId{"Purple"}}}};
  // Each row mends one more step than the row before. The first has a bad precondition, a bad
  // target and a bad power and reports 2038; the second has a good precondition and reports 2039;
  // the third has nothing left to fail but the power and reports 14511.
  const std::tuple<PM, CM, int> cases[] = {
      {badPrecondition, CM::Hp{{unisonWithoutGroups, one}}, 2038},
      {PM::Always{}, CM::Hp{{unisonWithoutGroups, one}}, 2039},
      {PM::Always{}, CM::Hp{{myselfMaster, one}}, 14511},  // the trigger's threshold
  };
  for (const auto& [precondition, content, code] : cases) {
    // The power {1, 0} makes any number read fail with 14511, so it stands behind the group errors
    // in all three rows.
    const auto e = vztest::raised<ClientError>([&] { build(TM::PowerFlip{tenFlips}, content, precondition, {1, 0}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), code);
  }
}

// A rule record as a master-table cell holds: the precondition, the trigger
// and the content, each a name with its record's fields in parentheses.
TEST(InstantAbilitySource, ReadsItsRecordFromAMasterCell) {
  namespace mr = vavuzav::master::runtime;
  const InstantAbilityMasterRecord record{
      PM::Always{}, TM::ConditionAll{{AbilityTriggerPullerMasterValue::Myself{}, {2, 2}, lang::Some(1)}},
      CM::ConditionDamageCutRed{{AbilityTargetMasterValue::Leader{}, {100, 100}, {600, 600}, lang::None, lang::Some(2)}}};
  // A None is written as an empty field between commas, as before the final 2, and a Some as its
  // bare value. The trigger record ends after its limit of 1 because the only-real member was not
  // given.
  const std::string cell = "(Always,ConditionAll((Myself(()),(2,2),1)),ConditionDamageCutRed((Leader,(100,100),(600,600),,2)))";
  EXPECT_EQ(mr::writeCell(record), cell);
  EXPECT_EQ(mr::parseCell<InstantAbilityMasterRecord>(cell), record);
  auto assets = vztest::groupAssets();
  const InstantAbilitySource s(record, {1, 1}, *assets);
  // The pairs collapse to single numbers at power {1, 1}: (100,100) becomes 100 and (600,600)
  // becomes 600. Leader turns into member position 0, and the colour in the content's name becomes
  // the element target.
  EXPECT_EQ(s.content, (C::ConditionCharacter{AbilityTargetKind::Member{0},
                                              vavuzav::common::data::character::condition::ConditionChangeContent::
                                                  ElementDamageCut{vavuzav::common::data::character::condition::ElementTargetKind::Red, 100},
                                              600, lang::None, 2}));
  // The trigger record stops after its threshold: the limit field is absent, not merely empty, and
  // the cell is refused with 7053.
  const auto broken = vztest::raised<ClientError>(
      [&] { mr::parseCell<InstantAbilityMasterRecord>("(Always,ConditionAll((Myself(()),(2,2))),Hp((Leader,(1,1))))"); });
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->code(), 7053);
}

// Master rows never give the only-real member of a trigger record: such a
// cell reads without it and is written back unchanged, while a record built
// with the member writes it after the limit.
TEST(InstantAbilitySource, TriggerCellsWithoutTheOnlyRealMemberKeepTheirForm) {
  namespace mr = vavuzav::master::runtime;
  const std::string row = "PowerFlip(((15,15),3))";
  const TM read = mr::parseCell<TM>(row);
  EXPECT_EQ(read, TM(TM::PowerFlip{{{15, 15}, lang::Some(3)}}));
  EXPECT_EQ(mr::writeCell(read), row);
  const TM built = TM::Revival{{AbilityTriggerPullerMasterValue::Myself{}, {5, 5}, lang::None, true}};
  // The empty field holds the place of the missing limit. Without it, true would stand third and
  // be read as the limit.
  const std::string cell = "Revival((Myself(()),(5,5),,true))";
  EXPECT_EQ(mr::writeCell(built), cell);
  EXPECT_EQ(mr::parseCell<TM>(cell), built);
}

// Rules read from master data become the member's battle records: a make-up
// precondition the member fails drops the rule, a battle precondition
// travels with it, and a battle-start trigger under a battle precondition
// builds but is refused (2307) when the lists are made.
TEST(InstantAbilitySource, BecomesTheMembersBattleRecords) {
  using vavuzav::common::data::general::ElementKind;
  auto assets = vztest::groupAssets();
  // The lambda borrows assets, which must outlive its calls. The source is built right here, so a
  // master error would surface in this call and not later in add.
  const auto rule = [&](PM precondition, TM trigger, CM content) {
    return AbilityTrigger::Instant{std::make_shared<const InstantAbilitySource>(
        InstantAbilityMasterRecord{std::move(precondition), std::move(trigger), std::move(content)},
        AbilityPowerValue(1, 1), *assets)};
  };
  const CM heal = CM::RatioHeal{{myselfMaster, {0.25, 0.25}}};
  const C healed = C::InstantCharacter{AbilityTargetKind::Myself{}, IC::RatioHeal{0.25}};
  const std::vector<CharacterGroupId> blueIds{CharacterGroupId{"Blue"}};
  // The leader is Red, so the Blue make-up precondition of rule 1000 fails for it. The other two
  // main positions stay empty.
  const auto leader = std::make_shared<const vztest::FakeCharacter>(ElementKind::Red);
  vztest::FakeParty party;
  party.main = {leader, nullptr, nullptr};

  BattleAbilitySource lists;
  lists.add({1000}, rule(PM::MySelf{{blueIds}}, TM::PowerFlip{tenFlips}, heal), *leader, party, 0);
  lists.add({1001}, rule(PM::Fever{}, TM::PowerFlip{tenFlips}, heal), *leader, party, 0);
  lists.add({1002}, rule(PM::Always{}, TM::Initial{}, heal), *leader, party, 0);
  const during::DuringAbilityTriggerKind fever =
      during::DuringAbilityTriggerKind::Battle{during::DuringBattleAbilityTriggerKind::Fever{}};
  // Three rules were added but one record is expected: 1000 was dropped and 1002 belongs to the
  // other list. The Fever precondition is carried along as an optional trigger kind, and the count
  // keeps false because a heal is not a count-up.
  EXPECT_EQ(lists.instantAbilities,
            std::vector<InstantBattleAbility>{
                (InstantBattleAbility{{1001}, lang::Some(fever), B::Count{0, 10, false, 0}, lang::None, healed})});
  // The 1 after the id is the initial kind that the RatioHeal content gave its trigger.
  EXPECT_EQ(lists.initialAbilities, std::vector<InitialAbility>{(InitialAbility{{1002}, 1, healed, 1, 1})});

  // Built outside the lambda on purpose: if construction threw, the test would fail here, so the
  // 2307 below can only come from add.
  const auto refused = rule(PM::Fever{}, TM::Initial{}, heal);
  const auto e = vztest::raised<ClientError>([&] { lists.add({1003}, refused, *leader, party, 0); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2307);
}

}  // namespace

}  // namespace instantAbilitySourceTest
