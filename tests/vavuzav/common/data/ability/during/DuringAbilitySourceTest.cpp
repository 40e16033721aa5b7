// A lasting rule read from its master record: the three parts resolved in
// order (the first failing part decides the error), a record without
// numbers built even where the power cannot be used, the same constructors
// at every power, and the trigger-puller question of the battle.
#include <gtest/gtest.h>

#include <string>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentTools.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace duringAbilitySourceTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::during;
using vavuzav::error::ClientError;
using CA = CommonAbilityContent;
using CC = CommonAbilityCharacterContent;
using D = DuringAbilityTriggerKind;
using DB = DuringBattleAbilityTriggerKind;
using PK = pre::AbilityPreconditionKind;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;

// A master record from its three cells.
DuringAbilityMasterRecord record(const std::string& precondition, const std::string& trigger,
                                 const std::string& content) {
  // The parts are pasted in as they stand, so each must already be in cell syntax with its own
  // brackets: "Always", "Fever" and "PoisonPrevent((Myself))" become
  // "(Always,Fever,PoisonPrevent((Myself)))".
  return vavuzav::master::runtime::parseCell<DuringAbilityMasterRecord>("(" + precondition + "," + trigger + "," +
                                                                        content + ")");
}

TEST(DuringAbilitySource, RecordWithoutNumbersBuildsAtAnyPower) {
  auto assets = vztest::groupAssets();
  // Power 1 of 0 raises 14511 as soon as a range has to be read. None of these three parts holds a
  // range, so construction succeeds; working out the power ratio up front would break this.
  const DuringAbilitySource s(record("Always", "Fever", "PoisonPrevent((Myself))"), AbilityPowerValue(1, 0), *assets);
  EXPECT_EQ(s.precondition, PK(PK::Initial{instant::InitialAbilityTriggerKind::Always{}}));
  EXPECT_EQ(s.trigger, D(D::Battle{DB::Fever{}}));
  EXPECT_EQ(s.content, CA(CA::Character{AbilityTargetKind::Myself{}, CC::ConditionPrevent{T::Poison{}}}));
}

TEST(DuringAbilitySource, ReadFromAnAbilityRow) {
  auto assets = vztest::groupAssets();
  // The trigger field is quoted because the rule itself contains commas. The empty third place in
  // ConditionCountPoison is a missing option and reads as None, while the range (2,2) stays 2
  // wherever the power falls.
  assets->put<AbilityTable>(
      "#id,trigger,unisonable,statue_group_id\n"
      "7,\"During((Always,ConditionCountPoison((Myself(()),(2,2),)),DamageCutRed((Party(()),(10,30)))))\",true,fire\n");
  // Power 2 of 3 lies halfway, (2 - 1) / (3 - 1) = 0.5, so the damage cut range (10,30) gives 10 +
  // 0.5 * 20 = 20.
  const AbilityLogic ability(AbilityNumber::SkillSlot1, AbilityId{7}, AbilityPowerValue(2, 3), lang::None, assets);
  // Asserted rather than expected, because the next line indexes element 0.
  ASSERT_EQ(ability.get_triggers().size(), 1u);
  const auto& s = *ability.get_triggers()[0].as<AbilityTrigger::During>().source;
  EXPECT_EQ(s.trigger, D(D::Character{AbilityTriggerPullerKind::Myself{},
                                      DuringCharacterAbilityTriggerKind::Condition{T::Poison{}, 2, lang::None}}));
  EXPECT_EQ(s.content, CA(CA::Character{AbilityTargetKind::Party{lang::None},
                                        CC::ElementDamageCut{vavuzav::common::data::character::condition::ElementTargetKind::Red, 20}}));
}

TEST(DuringAbilitySource, FirstFailingPartDecides) {
  auto assets = vztest::groupAssets();
  // The group "nobody" is not in the group table, which gives 2038. The range (1,2) beside it is
  // readable at the ok power, so the group is the sole cause of the error there.
  const std::string badPrecondition = "HpLow((OneOfParty(([nobody])),(1,2)))";
  const std::string numberedPrecondition = "ComboHigh(((1,2)))";
  const std::string badTrigger = "HpLow((OneOfParty(([nobody])),(1,2)))";
  const std::string numberedTrigger = "ComboLow(((1,2)))";
  // UnisonParty without groups gives 2039, a different code from the 2038 of the bad precondition
  // and trigger, so the code shows how far the reading got.
  const std::string badContent = "Scapegoat((UnisonParty(())))";
  const std::string numberedContent = "AttackPoint((Myself,(1,2)))";
  struct Case {
    std::string precondition, trigger, content;
    AbilityPowerValue power;
    int code;
  };
  const AbilityPowerValue ok(3, 5), broken(1, 0);
  // Row four pairs a precondition that gives 14511 with a trigger that gives 2038: seeing 14511
  // means the precondition was read first. Row five does the same for trigger against content, and
  // row six leaves the content as the one part that can fail.
  const Case cases[] = {
      {badPrecondition, badTrigger, badContent, ok, 2038},
      {"Always", badTrigger, badContent, ok, 2038},
      {"Always", "Fever", badContent, ok, 2039},
      {numberedPrecondition, badTrigger, badContent, broken, 14511},
      {"Always", numberedTrigger, badContent, broken, 14511},
      {"Always", "Fever", numberedContent, broken, 14511},
  };
  for (const auto& c : cases) {
    // The record is parsed inside the lambda as well, so a ClientError from a malformed cell would
    // also be caught here and be judged by its code.
    auto e = vztest::raised<ClientError>(
        [&] { DuringAbilitySource(record(c.precondition, c.trigger, c.content), c.power, *assets); });
    // Stops the test before the next line dereferences an empty result.
    ASSERT_TRUE(e) << c.precondition << " " << c.trigger << " " << c.content;
    EXPECT_EQ(e->code(), c.code) << c.precondition << " " << c.trigger << " " << c.content;
  }
}

TEST(DuringAbilitySource, PowerChangesOnlyTheNumbers) {
  auto assets = vztest::groupAssets();
  // At power 1 of 5 the ranges give their lower ends 0.2, 1 and 0.1, at 5 of 5 their upper ends
  // 0.6, 5 and 0.5. The 3 in the trigger is a plain option, not a range, and does not move with
  // the power.
  const auto r = record("HpLow((Myself(()),(0.2,0.6)))", "ConditionCountBuff((Myself(()),(1,5),3))",
                        "ResistanceToPoisonEnemy((Party(()),(0.1,0.5)))");
  const DuringAbilitySource low(r, AbilityPowerValue(1, 5), *assets);
  const DuringAbilitySource high(r, AbilityPowerValue(5, 5), *assets);
  // index() tells which alternative is held and ignores the values inside it. The next two lines
  // open the Character case first, since the outer index would not tell one condition or effect
  // from another.
  EXPECT_EQ(low.precondition.index(), high.precondition.index());
  EXPECT_EQ(low.trigger.as<D::Character>().trigger.index(), high.trigger.as<D::Character>().trigger.index());
  EXPECT_EQ(low.content.as<CA::Character>().content.index(), high.content.as<CA::Character>().content.index());
  // Without this check the test would also pass if the power were ignored.
  EXPECT_NE(low, high);
}

TEST(CommonAbilityContentTools, TriggerPullerTargetOnlyOnCharacters) {
  // The Battle row has no target and must answer false rather than fail on a missing one.
  const std::pair<CA, bool> cases[] = {
      {CA::Battle{CommonAbilityBattleContent::Speedup{0.1}}, false},
      {CA::Character{AbilityTargetKind::Myself{}, CC::AttackPoint{0.1}}, false},
      {CA::Character{AbilityTargetKind::Member{0}, CC::AttackPoint{0.1}}, false},
      {CA::Character{AbilityTargetKind::TriggerPuller{}, CC::Scapegoat{}}, true},
  };
  for (const auto& [content, expected] : cases) {
    EXPECT_EQ(CommonAbilityContentTools::isTriggerPullerTarget(content), expected) << lang::show(content);
  }
}

}  // namespace

}  // namespace duringAbilitySourceTest
