// The continuation record between terrains: start values and the
// per-member defaults, the dummy record, `next` from the battle's
// components, and the serialized form of its maps and optional totals.
#include "vavuzav/common/data/battle/restore/BattleContinuationData.hpp"

#include <gtest/gtest.h>

#include <string>

#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::common::data::battle::restore;
using vavuzav::online::ElapsedMillisecond;

// The getters must answer for a member that has no entry: full health, an empty skill gauge, None
// for the optional counts and empty maps. It is used on a new record and again for the slot that
// stays empty in `next`.
void expectMemberDefaults(const BattleContinuationData& d, lang::Int member) {
  EXPECT_EQ(d.getHealthPointRatio(member), 1);
  EXPECT_EQ(d.getSkillPointRatio(member), 0);
  EXPECT_EQ(d.getMaxHealthPointStatsModifers(member), 0);
  EXPECT_EQ(d.getrevivalCount(member), 0);
  EXPECT_EQ(d.getMaxHealthPoint(member), lang::None);
  EXPECT_EQ(d.getCoffinCollisionCount(member), lang::None);
  EXPECT_EQ(d.getCoffinAdditionalCount(member), lang::None);
  EXPECT_EQ(d.getActionSkillExecutionCounts(member), lang::None);
  EXPECT_TRUE(d.getAbilityTriggerExecuteCount(member).empty());
  EXPECT_TRUE(d.getAbilityTriggerThresholdExecuteCount(member).empty());
  EXPECT_TRUE(d.getAbilityTriggerHighHealExecuteCount(member).empty());
  EXPECT_TRUE(d.getAbilityTriggerConditionExecuteCount(member).empty());
}

TEST(BattleContinuationData, NewAndDummyRecordsHoldStartValues) {
  const BattleContinuationData fresh = BattleContinuationData::init(ElapsedMillisecond{90000});
  EXPECT_EQ(fresh.timeLimit.value, 90000);
  // A default-constructed record with only the time limit set must equal what `init` returns, so
  // `init` may not quietly set anything else.
  BattleContinuationData expected;
  expected.timeLimit = ElapsedMillisecond{90000};
  EXPECT_EQ(fresh, expected);
  // The index is not checked against a squad size, so even -1 gets the defaults.
  for (lang::Int member : {0, 1, 2, -1}) expectMemberDefaults(fresh, member);

  // The arguments run terrain, zone, time limit. Terrain and zone are both integers, so they get
  // different numbers here to show a swap.
  const BattleContinuationData dummy = BattleContinuationData::createDummy(2, 5, ElapsedMillisecond{1800000});
  expected.terrainIndex = 2;
  expected.zoneIndex = 5;
  expected.timeLimit = ElapsedMillisecond{1800000};
  EXPECT_EQ(dummy, expected);
}

// Builds an occupied slot. The revivals are index + 1, so member 2 has 3, and with the separate
// health ratio this shows whether values land under the right member.
ContinuationMember member(lang::Int index, double hp) {
  ContinuationMember m;
  m.index = index;
  m.numRevivals = index + 1;
  m.numCollisions = 7;
  m.additionalCount = 8;
  m.actionSkillExecutionCount = 9;
  m.healthPointRatio = hp;
  m.maxHealthPoint = 1200;
  m.maxStatsModifier = 0.25;
  m.skillPointRatio = 0.75;
  m.abilityTriggerExecuteCount = {{4, 1}};
  m.abilityTriggerHighHealExecuteCount = {{3, 1}, {10, 2}};
  m.abilityTotalizer.instantAtk = 0.1;
  return m;
}

// Bundles one of each component that `next` reads. The combo of 12, the chain of 4 and the single
// continue are set here and come back in the expectations below.
struct Components {
  ContinuationSquad squad;
  ContinuationZoneManager zones;
  ContinuationComboCalculator combo{12};
  ContinuationScoreCalculator score;
  ContinuationElapsedTimeCalculator time;
  ContinuationSkillChainManager chain{4};
  ContinuationContinueCounter continues{1};
  ContinuationBattleAbilityTrigger trigger;
  ContinuationObtainableInstantItemManager items;
  ContinuationCommonMultiballTotalizer multiball;

  // Leaves the components unchanged, so a test can advance twice and alter just one component in
  // between.
  BattleContinuationData next(const BattleContinuationData& d) const {
    return d.next(squad, zones, combo, score, time, chain, continues, trigger, items, multiball);
  }
};

TEST(BattleContinuationData, NextAdvancesTerrainAndZonesAndTakesEverythingElseFromTheComponents) {
  Components c;
  // The middle slot is empty, so the occupied members have the indexes 0 and 2 with a gap between
  // them.
  c.squad.members = {lang::Some(member(0, 0.5)), lang::None, lang::Some(member(2, 0.25))};
  c.squad.conditionSlotExecuteCount = {{vavuzav::common::data::ability::instant::ConditionAbilityTargetKind{5}, 2}};
  c.zones.totalZones = 3;
  c.zones.statistics.resize(3);
  c.zones.statistics[1].zone = 1;
  c.score.score = vavuzav::common::data::quest::score::BattleScore{4321};
  c.score.doneIds = {{"b"}, {"a"}};
  c.score.guardCount = 6;
  c.time.timeLimit = ElapsedMillisecond{60000};
  c.time.rawTime = ElapsedMillisecond{1500};
  c.time.feverFrame = 33;
  c.trigger.executeCount = {{1, 2}};

  // The starting record holds a time limit, a score and a combo that differ from the components. A
  // value carried over from it would show: the combo even drops from 99 to 12, so `next` does not
  // keep the larger one.
  BattleContinuationData start = BattleContinuationData::init(ElapsedMillisecond{999});
  start.battleScore = vavuzav::common::data::quest::score::BattleScore{1};
  start.maxCombo = 99;
  const BattleContinuationData first = c.next(start);
  EXPECT_EQ(first.terrainIndex, 1);
  // The zone index grows by the number of zones in the terrain just left, 0 + 3 = 3, while the
  // terrain index grows by one.
  EXPECT_EQ(first.zoneIndex, 3);
  EXPECT_EQ(first.timeLimit.value, 60000);   // the calculator's, not the record's
  EXPECT_EQ(first.battleScore.value, 4321);  // the score calculator's
  EXPECT_EQ(first.maxCombo, 12);
  EXPECT_EQ(first.statistics, c.zones.statistics);
  EXPECT_EQ(first.scoreBonuses, c.score.doneIds);  // in the set's order
  EXPECT_EQ(first.guardCount, 6);
  EXPECT_EQ(first.rawTime.value, 1500);
  EXPECT_EQ(first.feverFrame, 33);
  EXPECT_EQ(first.maxSkillChainSize, 4);
  EXPECT_EQ(first.currentContinueCount, 1);
  EXPECT_EQ(first.battleAbilityTriggerExecuteCounts, c.trigger.executeCount);
  EXPECT_EQ(first.squadAbilityTriggerConditionExecuteCount, c.squad.conditionSlotExecuteCount);
  // A record from `init` has no multiball totalizer; after `next` it is present even though the
  // component was left at its defaults.
  ASSERT_TRUE(first.commonMultiballAbilityTotalizer.has_value());

  // Occupied slots under their members' indexes; the empty slot has none.
  EXPECT_EQ(first.getHealthPointRatio(0), 0.5);
  EXPECT_EQ(first.getHealthPointRatio(2), 0.25);
  EXPECT_EQ(first.getrevivalCount(2), 3);
  EXPECT_EQ(first.getMaxHealthPoint(0), lang::Some(1200.0));
  EXPECT_EQ(first.getCoffinCollisionCount(0), lang::Some(7));
  EXPECT_EQ(first.getCoffinAdditionalCount(0), lang::Some(8));
  EXPECT_EQ(first.getActionSkillExecutionCounts(0), lang::Some(9));
  EXPECT_EQ(first.getSkillPointRatio(0), 0.75);
  EXPECT_EQ(first.getMaxHealthPointStatsModifers(0), 0.25);
  EXPECT_EQ(first.getAbilityTriggerExecuteCount(0), (std::map<lang::Int, lang::Int>{{4, 1}}));
  EXPECT_EQ(first.memberAbilityTotalizers.at(2).instantAtk, 0.1);
  // Looks at the map itself, because the getter would return the same default whether the entry
  // was absent or stored with value 1.
  EXPECT_EQ(first.healthPointRatios.count(1), 0u);
  expectMemberDefaults(first, 1);

  // A second step from the first result shows that the zones add up: 3 + 2 = 5. Replacing the
  // index would give 2.
  c.zones.totalZones = 2;
  const BattleContinuationData second = c.next(first);
  EXPECT_EQ(second.terrainIndex, 2);
  EXPECT_EQ(second.zoneIndex, 5);
}

// Integer keys become strings in JSON, so the test fixes how they are written and that reading
// turns them back into the same maps.
TEST(BattleContinuationData, MapsAreWrittenUnderDecimalKeysAndAMissingTotalizerAsNull) {
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(
      "vavuzav.common.data.battle.restore.BattleContinuationData");
  ASSERT_TRUE(d);
  vavuzav::registry::TypedSerializer s{vavuzav::registry::SerializerSettings{}};
  BattleContinuationData data = BattleContinuationData::init(ElapsedMillisecond{5});
  // Keys 3 and 10 tell the two possible orders apart: numerically 3 comes first, as text "10"
  // would.
  data.memberAbilityTriggerHighHealExecuteCounts[0] = {{3, 1}, {10, 2}};
  const std::string json = s.toJsonText(*d, data);
  EXPECT_NE(json.find(R"("memberAbilityTriggerHighHealExecuteCounts":{"0":{"3":1,"10":2}})"), std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("commonMultiballAbilityTotalizer":null)"), std::string::npos) << json;
  // A match at position 0 fixes the first fields and their order, not merely their presence.
  EXPECT_EQ(json.find(R"({"terrainIndex":0,"zoneIndex":0,"statistics":[])"), 0u) << json;
  const auto back = s.fromJsonText<BattleContinuationData>(*d, json);
  EXPECT_EQ(back, data);
  // The null must come back as an absent totalizer and not as one filled with default values.
  EXPECT_FALSE(back.commonMultiballAbilityTotalizer.has_value());
}

}  // namespace
