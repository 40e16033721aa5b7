// Main and ex stage nodes and their quests over hand-laid tables: quest ids
// from the table's keys in ascending order, the missing-entry errors, the
// required nodes (an ex node asks its main node first), Next for the
// chapter's last viewable node only, and a quest's parts, number text and
// details.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace s = q::normal::single;
using q::status::QuestStatusKind;
using vavuzav::common::time::AppTime;

struct StageNodeLogicTest : ::testing::Test, vztest::SingleChapterWorld {
  static std::vector<lang::Int> idsOf(const q::stageNode::StageNodeBase& node) {
    std::vector<lang::Int> out;
    for (const auto id : node.questIds) out.push_back(id.value);
    return out;
  }
  const AppTime now = AppTime::make(1'000);
};

TEST_F(StageNodeLogicTest, QuestIdsComeFromTheTableKeysInAscendingOrder) {
  putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
      {{2, 5}, node<s::MainStageNodeValues>("Five")}, {{2, 6}, node<s::MainStageNodeValues>("Six")}});
  const auto row = quest<MainQuestValues>();
  putQuests<s::MainQuestTable>(std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>{
      {{2, 5, 3}, row}, {{2, 5, 1}, row}, {{2, 5, 2}, row}});
  const s::MainStageNodeLogic node(2'005, repository, assets);
  EXPECT_EQ(idsOf(node), (std::vector<lang::Int>{2'005'001, 2'005'002, 2'005'003}));
  EXPECT_EQ(node.getQuestIdsNeedToBeClearedToClear().size(), 3U);

  // The chapter's quests hold no entry for stage 6: 2010 naming the node.
  const auto empty =
      vztest::raised<vavuzav::error::ClientError>([&] { s::MainStageNodeLogic(2'006, repository, assets); });
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->code(), 2010);
  EXPECT_NE(std::string(empty->what()).find("不存在属于关卡节点 (2-6) 「Six」 的关卡"), std::string::npos);
  // No row for the node: the table's own error.
  const auto missing =
      vztest::raised<vavuzav::error::ClientError>([&] { s::MainStageNodeLogic(2'007, repository, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

TEST_F(StageNodeLogicTest, ANodeWithAnEmptyQuestEntryIsCompleteAndNeverViewable) {
  putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
      {{1, 5}, node<s::MainStageNodeValues>("Empty")}});
  // Chapter 1, stage 5, and no quest under it.
  auto root = vavuzav::asset::master::MasterNode::keyed();
  root.add(1, vavuzav::asset::master::MasterNode::keyed().add(5, vavuzav::asset::master::MasterNode::keyed()));
  assets->putNode<s::MainQuestTable>(root);
  const s::MainStageNodeLogic empty(1'005, repository, assets);
  EXPECT_TRUE(empty.questIds.empty());
  EXPECT_EQ(empty.getStatus(player, now), QuestStatusKind::Complete);
  EXPECT_FALSE(empty.isViewable(player, now));
}

TEST_F(StageNodeLogicTest, RequiredNodesAndNextFollowTheChapter) {
  putChapters<s::MainChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>>{
      {{1}, chapter<s::MainChapterValues>("One")}});
  putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
      {{1, 1}, node<s::MainStageNodeValues>("A")},
      {{1, 2}, node<s::MainStageNodeValues>("B", lang::Some(Need{1, 1}))},
      {{1, 3}, node<s::MainStageNodeValues>("C", lang::Some(Need{1, 2}))}});
  const auto row = quest<MainQuestValues>();
  putQuests<s::MainQuestTable>(std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>{
      {{1, 1, 1}, row}, {{1, 2, 1}, row}, {{1, 2, 2}, row}, {{1, 3, 1}, row}});
  const auto status = [&](lang::Int id) {
    return s::MainStageNodeLogic(id, repository, assets).getStatus(player, now);
  };

  // No progress at all: only the first node is viewable, and it is Next.
  EXPECT_EQ(status(1'001), QuestStatusKind::Next);
  EXPECT_EQ(status(1'002), QuestStatusKind::None);
  EXPECT_FALSE(s::MainStageNodeLogic(1'002, repository, assets).isViewable(player, now));

  // Its story quest cleared: it is complete and the next node is Next; a
  // node half cleared is not cleared.
  player.clear(1, 1'001'001);
  player.clear(1, 1'002'001);
  EXPECT_EQ(status(1'001), QuestStatusKind::Complete);
  EXPECT_EQ(status(1'002), QuestStatusKind::Next);
  EXPECT_EQ(status(1'003), QuestStatusKind::None);

  // The chapter's last viewable node cleared: no node is Next.
  player.clear(1, 1'002'002);
  player.clear(1, 1'003'001);
  for (const lang::Int id : {1'001, 1'002, 1'003}) EXPECT_EQ(status(id), QuestStatusKind::Complete) << id;
}

TEST_F(StageNodeLogicTest, AnExNodeWaitsForItsMainNodeFirst) {
  putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
      {{1, 1}, node<s::MainStageNodeValues>("Main")}});
  putQuests<s::MainQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>{{{1, 1, 1}, quest<MainQuestValues>()}});
  auto waiting = node<s::ExStageNodeValues>("Ex", lang::Some(Need{1, 1}));
  waiting.need_main_stage_node = lang::Some(Need{1, 1});
  putNodes<s::ExStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExStageNodeValues>>{
      {{1, 1}, node<s::ExStageNodeValues>("First")}, {{1, 2}, waiting}});
  putQuests<s::ExQuestTable>(std::vector<std::pair<std::vector<lang::Int>, ExQuestValues>>{
      {{1, 1, 1}, quest<ExQuestValues>()}, {{1, 2, 1}, quest<ExQuestValues>()}});

  const s::ExStageNodeLogic node(1'002, repository, assets);
  EXPECT_EQ(node.get_needMainStageNodeId(), lang::Some(lang::Int{1'001}));
  // Its own required ex node cleared, its quest viewable, the main node not.
  player.clear(4, 1'001'001);
  EXPECT_FALSE(node.isViewable(player, now));
  player.clear(1, 1'001'001);
  EXPECT_TRUE(node.isViewable(player, now));
}

TEST_F(StageNodeLogicTest, AQuestKnowsItsPartsAndItsChaptersName) {
  putChapters<s::MainChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>>{
      {{1}, chapter<s::MainChapterValues>("Main one")}});
  putChapters<s::ExChapterTable>(
      std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{{{1}, chapter<s::ExChapterValues>("Ex one")}});
  auto lose = quest<MainQuestValues>();
  lose.kind = q::common::NormalQuestKind::LoseBattle{{}};
  putQuests<s::MainQuestTable>(std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>{{{1, 2, 3}, lose}});
  putQuests<s::ExQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ExQuestValues>>{{{1, 2, 3}, quest<ExQuestValues>()}});

  const s::MainQuestLogic main(1'002'003, repository, assets);
  EXPECT_EQ(main.get_stageNodeId(), 1'002);
  EXPECT_EQ(main.get_chapterId(), 1);
  EXPECT_EQ(main.get_formattedQuestNumber(), "single_quest_number chapterName='Main one' stageNodeId=2 questId=3");
  EXPECT_EQ(main.get_idGroup(), (q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Normal{{1'002'003}}}));
  // A losing battle is a battle: no story.
  EXPECT_TRUE(main.isBattle());
  const auto story = vztest::raised<vavuzav::error::ClientError>([&] { main.getStoryDetail(); });
  ASSERT_TRUE(story);
  EXPECT_EQ(story->code(), 2361);

  const s::ExQuestLogic ex(1'002'003, repository, assets);
  EXPECT_EQ(ex.get_formattedQuestNumber(), "single_quest_number chapterName='Ex one' stageNodeId=2 questId=3");
  EXPECT_EQ(ex.get_idGroup(), (q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Ex{{1'002'003}}}));
}

}  // namespace
