// The battle scene values and restore headers: the floor, the header's
// quest, auto button and group, and the serialized forms of the scene kind
// and the co-op values.
#include "vavuzav/common/data/battle/restore/BattleSceneValuesTools.hpp"

#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using namespace vavuzav::common::data::battle::restore;
using namespace vavuzav::common::data::quest;
using vavuzav::online::battle::message::BattleConnectionConfig;

// Builds single-player values with autoplay switched on. Only the continuation record varies
// between tests, since it alone decides the floor.
SingleBattleSceneValues single(lang::Option<BattleContinuationData> continuation) {
  SingleBattleSceneValues v;
  v.playId = PlayId{"play-1"};
  v.questId = id::SingleQuestIdKind::Practice{id::PracticeQuestId{4}};
  v.source = BattleSource::createForSingleBatttle({"me"}, {}, BattleAutoplayData::getDefaultAutoplayData());
  v.source.autoplayData.startAuto();
  v.continuationData = std::move(continuation);
  return v;
}

// Builds co-op values with two participants. The quest id is placed in the connection config,
// which is where the header has to look for it.
MultiBattleSceneValues multi() {
  BattleConnectionConfig config;
  config.questId = id::MultiQuestIdKind::AdventEvent{id::AdventEventQuestCompositeId{77}};
  config.connectionId = {"c9"};
  BattleSource me = BattleSource::createForSingleBatttle({"me"}, {}, BattleAutoplayData::getDefaultAutoplayData());
  // Copied before autoplay starts, so only the other participant has it running and the local one
  // keeps the default state.
  BattleSource other = me;
  other.id = {"other"};
  other.autoplayData.startAuto();
  return BattleSceneValuesTools::makeMulti(config, MultiBattleSource(me, {other}, {}), PlayId{"play-2"},
                                           transition::QuestSceneTransitionSource::Tutorial{});
}

// Without a continuation record the battle is on floor 0. The co-op values built here give 0 as
// well.
TEST(BattleSceneValuesTools, TheFloorIsTheContinuationRecordsTerrain) {
  EXPECT_EQ(BattleSceneValuesTools::getFloor(single(lang::None)), 0);
  // Terrain 3 and zone 9 differ, so returning the zone index by mistake would fail.
  const auto third = BattleContinuationData::createDummy(3, 9, vavuzav::online::ElapsedMillisecond{1});
  EXPECT_EQ(BattleSceneValuesTools::getFloor(single(lang::Some(third))), 3);
  EXPECT_EQ(BattleSceneValuesTools::getFloor(multi()), 0);
}

// Reads the same properties from a single and a co-op header. The play id comes from the values in
// both cases, while the quest is taken from the connection config for co-op.
TEST(BattleRestoreHeaderValuesTools, CoOpHeadersTakeTheConnectionsQuestAndTheLocalButton) {
  const BattleRestoreHeaderValues s = BattleRestoreHeaderValues::Single{single(lang::None)};
  const BattleRestoreHeaderValues m = BattleRestoreHeaderValues::Multi{multi()};
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getPlayId(s).value, "play-1");
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getPlayId(m).value, "play-2");
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getQuestIdGroupKind(s),
            id::QuestIdGroupKind(id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{id::PracticeQuestId{4}}}));
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getQuestIdGroupKind(m),
            id::QuestIdGroupKind(id::QuestIdGroupKind::Multi{
                id::MultiQuestIdKind::AdventEvent{id::AdventEventQuestCompositeId{77}}}));
  // The single helper started autoplay on its own source, so the button is enabled.
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getAutoButtonMode(s), AutoButtonMode::Enabled);
  // The other participant started autoplay; the local one did not.
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getAutoButtonMode(m), AutoButtonMode::Hidden);
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getQuestGroupKind(s), id::QuestGroupKind::Single);
  EXPECT_EQ(BattleRestoreHeaderValuesTools::getQuestGroupKind(m), id::QuestGroupKind::Multi);
}

// Checks the key order of the co-op values and how a scene kind wraps them, and reads each text
// back to an equal value.
TEST(BattleSceneKind, CoOpValuesAreWrittenInTheirOwnKeyOrderAndKindsAsArrays) {
  vavuzav::registry::TypedSerializer s{vavuzav::registry::SerializerSettings{}};
  const auto* values = vavuzav::registry::SerializedTypeRegistry::lookup(
      "vavuzav.common.data.battle.restore.MultiBattleSceneValues");
  const auto* kind = vavuzav::registry::SerializedTypeRegistry::lookup("vavuzav.common.data.battle.BattleSceneKind");
  ASSERT_TRUE(values && kind);
  const std::string json = s.toJsonText(*values, multi());
  // Searches for the key with its quotes and colon, so that a string value with the same text is
  // not taken for the key.
  const auto keyAt = [&](const char* key) { return json.find(std::string("\"") + key + "\":"); };
  // Position 1 is directly after the opening brace, so playId must be the first key.
  EXPECT_EQ(keyAt("playId"), 1u) << json;
  EXPECT_LT(keyAt("playId"), keyAt("transitionSource"));
  EXPECT_LT(keyAt("transitionSource"), keyAt("config"));
  EXPECT_LT(keyAt("config"), keyAt("source"));
  // Each call of multi() builds a new but equal value, so the result is compared by content.
  EXPECT_EQ(s.fromJsonText<MultiBattleSceneValues>(*values, json), multi());

  const BattleSceneKind coop = BattleSceneKind::Cooperative{multi(), BattleRestoreMode::None{}};
  const std::string coopJson = s.toJsonText(*kind, coop);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(coopJson.rfind(R"(["Cooperative",{)", 0), 0u) << coopJson;
  // The expected ending is exactly ten characters long: the comma, the nested ["None"] and the
  // bracket that closes the outer array. It shows the restore mode as the second parameter beside
  // the values.
  EXPECT_EQ(coopJson.substr(coopJson.size() - 10), R"(,["None"]])") << coopJson;
  EXPECT_EQ(s.fromJsonText<BattleSceneKind>(*kind, coopJson), coop);

  // The single kind has one parameter, a source record holding both the values and the restore
  // mode. Its text therefore opens with a "values" key, where the co-op kind lists the two side by
  // side.
  SingleBattleSceneSource oneSource;
  oneSource.values = single(lang::None);
  oneSource.restoreData = BattleRestoreMode::None{};
  const BattleSceneKind one = BattleSceneKind::Single{oneSource};
  const std::string oneJson = s.toJsonText(*kind, one);
  EXPECT_EQ(oneJson.rfind(R"(["Single",{"values":{"playId":"play-1",)", 0), 0u) << oneJson;
  EXPECT_EQ(s.fromJsonText<BattleSceneKind>(*kind, oneJson), one);
}

}  // namespace
