// Boss-battle nodes and quests over hand-laid tables: quests by display
// order then id, drops without gaps, viewability by the quests' periods and
// the node waited for, the status steps, the clear count, the co-op
// identity of a single-play id, and the "node,quest" join.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterPeek.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestCompositeIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/stageNode/BossBattleStageNodePeek.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace b = q::normal::bossBattle;
using q::status::QuestStatusKind;
using vavuzav::common::time::AppTime;

// Fixture that lays node and quest tables by hand and asks the logics about them. The inherited
// world supplies the repository, the assets, the player and the put helpers. A test puts its rows
// first, since a node without quests fails while it is being made, then builds nodes through
// node() and changes the player between questions. Row keys spell out the parts that ids pack
// together: key {1, 2, 3} belongs to quest 1'002'003 and key {1, 2} to node 1'002.
struct BossBattleStageNodeLogicTest : ::testing::Test, vztest::SingleChapterWorld {
  using QuestRows = std::vector<std::pair<std::vector<lang::Int>, b::BossBattleQuestValues>>;
  using NodeRows = std::vector<std::pair<std::vector<lang::Int>, b::BossBattleStageNodeValues>>;
  // The id must agree with the key the row is put under. A start of 0 means the quest is already
  // open at the fixture's now of 1'000; a test passes a later start to keep it closed.
  static b::BossBattleQuestValues bossQuest(lang::Int id, lang::Int order, double start = 0) {
    b::BossBattleQuestValues v;
    v.multiplied_id = id;
    v.display_order = order;
    v.start_time = AppTime::make(start);
    v.name = "Boss quest";
    // A high score of 100 or more is SS.
    v.battle_rank_ss_score = 100;
    // The lower ranks matter only as scores that miss SS: 60 clears a quest without reaching 100,
    // which is what separates AllClear from Complete below.
    v.battle_rank_s_score = 50;
    v.battle_rank_a_score = 20;
    v.battle_rank_b_score = 10;
    // Key of the battle field row. The tests that judge a clear rank put a FieldDataTable row
    // under this same key; the others do without that table.
    v.battle_field_data_id.value = "fd_boss";
    return v;
  }
  // Without a need the node waits for no other node, and its viewability rests on its quests'
  // periods.
  static b::BossBattleStageNodeValues bossNode(const std::string& name, lang::Option<Need> need = lang::None) {
    b::BossBattleStageNodeValues v;
    v.name = name;
    v.need_stage_node = need;
    // Derived from the name, so two nodes never share an image unless they share a name.
    v.image = "image_" + name;
    return v;
  }
  // Makes a new logic on each call from the full id, chapter x 1,000 + node. The making itself
  // raises when the node has no quests.
  b::BossBattleStageNodeLogic node(lang::Int id) { return {id, repository, assets}; }
  // Unwraps the ids in the order the node holds them, so that sorting can be compared with plain
  // numbers.
  static std::vector<lang::Int> idsOf(const b::BossBattleStageNodeLogic& node) {
    std::vector<lang::Int> out;
    for (const auto id : node.questIds) out.push_back(id.value);
    return out;
  }
  // Lies between the default start of 0 and the 5'000 given to the quest that has not begun.
  const AppTime now = AppTime::make(1'000);
};

TEST_F(BossBattleStageNodeLogicTest, QuestsByDisplayOrderThenIdAndDropsWithoutGaps) {
  auto boss = bossNode("Boss");
  // Slots 2 and 4 are filled and the rest left alone; the list must close up to 22, 44 in slot
  // order.
  boss.drop_item_id_list.item_2 = lang::Some(vavuzav::master::generated::ItemId{22});
  boss.drop_item_id_list.item_4 = lang::Some(vavuzav::master::generated::ItemId{44});
  // Node 3 gets a row here but no quest below, which is the case that has to fail.
  putNodes<b::BossBattleStageNodeTable>(NodeRows{{{1, 2}, boss}, {{1, 3}, bossNode("Empty")}});
  // The rows go in against the expected order. Quests 1 and 2 tie on display order 1, so the id
  // decides between them, and quest 3 follows with order 2.
  putQuests<b::BossBattleQuestTable>(QuestRows{{{1, 2, 3}, bossQuest(1'002'003, 2)},
                                               {{1, 2, 2}, bossQuest(1'002'002, 1)},
                                               {{1, 2, 1}, bossQuest(1'002'001, 1)}});
  const auto n = node(1'002);
  EXPECT_EQ(idsOf(n), (std::vector<lang::Int>{1'002'001, 1'002'002, 1'002'003}));
  EXPECT_EQ(n.dropItemIdList, (std::vector<vavuzav::master::generated::ItemId>{{22}, {44}}));
  // Making the node is enough to raise; no method is called on it.
  const auto empty = vztest::raised<vavuzav::error::ClientError>([&] { node(1'003); });
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->code(), 2010);

  // The chapter is dropped: 1'002'003 leaves node 2 and quest 3. That is why match accepts
  // 5'002'003, which also joins to "2,3", and refuses 1'002'004, which joins to "2,4".
  EXPECT_EQ(b::BossBattleQuestCompositeIdTools::join(1'002'003), "2,3");
  EXPECT_TRUE(b::BossBattleQuestCompositeIdTools::match(1'002'003, 5'002'003));
  EXPECT_FALSE(b::BossBattleQuestCompositeIdTools::match(1'002'003, 1'002'004));

  // The chapter names its nodes; a node it lacks fails as it is made.
  const b::BossBattleChapterLogic chapter(1, repository, assets);
  // Node 1'003 is named although making it raises 2010, so asking for the ids must not build the
  // nodes.
  EXPECT_EQ(chapter.get_stageNodeIds(), (std::vector<lang::Int>{1'002, 1'003}));
  // The argument is the number inside the chapter, 9, not a full id such as 1'009.
  const auto foreign = vztest::raised<vavuzav::error::ClientError>([&] { chapter.getStageNode(9); });
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->code(), 8601);
}

TEST_F(BossBattleStageNodeLogicTest, ViewableByPeriodsAndTheNodeWaitedFor) {
  putNodes<b::BossBattleStageNodeTable>(NodeRows{
      {{1, 1}, bossNode("First")}, {{1, 2}, bossNode("Second", lang::Some(Need{1, 1}))}, {{1, 3}, bossNode("Later")}});
  auto hidden = bossQuest(1'001'001, 1);
  // A quest's own viewable conditions play no part.
  hidden.viewable_character_ids = {vavuzav::master::generated::CharacterId{77}};
  // The third node's only quest starts at 5'000, after now, which keeps that node hidden although
  // it waits for no other.
  putQuests<b::BossBattleQuestTable>(QuestRows{
      {{1, 1, 1}, hidden}, {{1, 2, 1}, bossQuest(1'002'001, 1)}, {{1, 3, 1}, bossQuest(1'003'001, 1, 5'000)}});
  EXPECT_TRUE(node(1'001).isViewable(player, now));
  EXPECT_FALSE(node(1'002).isViewable(player, now));
  EXPECT_FALSE(node(1'003).isViewable(player, now));
  // This is the only quest of node 1'001, so clearing it clears the node that the second one waits
  // for.
  player.clear(2, 1'001'001);
  EXPECT_TRUE(node(1'002).isViewable(player, now));
}

TEST_F(BossBattleStageNodeLogicTest, StatusStepsAndClearCount) {
  // The battle judges the clear rank: its field must be there.
  q::battle::FieldDataValues field;
  field.field = "field";
  // Filed under "fd_boss", the battle field id that bossQuest writes into each quest.
  vztest::putTable<q::battle::FieldDataTable>(
      *assets,
      vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd_boss"}, field}}));
  putNodes<b::BossBattleStageNodeTable>(NodeRows{{{1, 1}, bossNode("Boss")}});
  putQuests<b::BossBattleQuestTable>(
      QuestRows{{{1, 1, 1}, bossQuest(1'001'001, 1)}, {{1, 1, 2}, bossQuest(1'001'002, 2)}});
  // Viewable with nothing played yet.
  EXPECT_EQ(node(1'001).getStatus(player, now), QuestStatusKind::New);
  // 150 reaches SS, but the second quest is still open, so the node is neither New nor AllClear
  // and answers None.
  player.clear(2, 1'001'001, 150);
  EXPECT_EQ(node(1'001).getStatus(player, now), QuestStatusKind::None);
  EXPECT_EQ(node(1'001).clearCount(player), 1);
  // The total counts the node's quests, two here, and current those cleared.
  EXPECT_EQ(node(1'001).getClearCountText(player), "boss_list_clear_count current=1 total=2");
  // Both quests are now cleared, but 60 is below the 100 that SS needs, so the status stops at
  // AllClear.
  player.clear(2, 1'001'002, 60);
  EXPECT_EQ(node(1'001).getStatus(player, now), QuestStatusKind::AllClear);
  // With 120 the second quest reaches SS as well, and Complete needs that of both.
  player.clear(2, 1'001'002, 120);
  EXPECT_EQ(node(1'001).getStatus(player, now), QuestStatusKind::Complete);
  // Nothing viewable: None whatever was played.
  EXPECT_EQ(node(1'001).getStatus(player, AppTime::make(-1)), QuestStatusKind::None);
}

TEST_F(BossBattleStageNodeLogicTest, OneClassUnderBothIdentitiesReportingTheCoOpGroup) {
  putNodes<b::BossBattleStageNodeTable>(NodeRows{{{1, 1}, bossNode("Boss")}});
  putQuests<b::BossBattleQuestTable>(QuestRows{{{1, 1, 1}, bossQuest(1'001'001, 1)}});
  const auto single =
      repository->getQuest(q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::BossBattle{{1'001'001}}});
  const auto multi = repository->getQuest(q::id::QuestIdGroupKind::Multi{q::id::MultiQuestIdKind::Normal{{1'001'001}}});
  // typeid reports the dynamic class only through an expression of the polymorphic type itself;
  // applied to the pointers it would compare pointer types.
  const q::common::QuestLogic& singleQuest = *single;
  const q::common::QuestLogic& multiQuest = *multi;
  EXPECT_EQ(typeid(singleQuest), typeid(b::BossBattleQuestLogic));
  EXPECT_EQ(typeid(multiQuest), typeid(singleQuest));
  // The quest was asked for as Single BossBattle yet reports Multi Normal, so the identity a
  // caller asked with cannot be expected back.
  EXPECT_EQ(single->get_idGroup(), (q::id::QuestIdGroupKind::Multi{q::id::MultiQuestIdKind::Normal{{1'001'001}}}));
  // A boss battle has no story, so asking for its detail raises instead of returning something
  // empty.
  const auto story = vztest::raised<vavuzav::error::ClientError>([&] { single->getStoryDetail(); });
  ASSERT_TRUE(story);
  EXPECT_EQ(story->code(), 2260);
  // Listed once by its plain number, although two identities lead to it.
  EXPECT_EQ(repository->get_bossBattleQuestIds(), (std::vector<lang::Int>{1'001'001}));
}

// The read views of a boss-battle node, its chapter and the repository's
// boss-battle nodes answer as the logics do.
TEST_F(BossBattleStageNodeLogicTest, EachViewAnswersAsTheLogicDoes) {
  // The status judges the clear rank: the battle's field must be there.
  q::battle::FieldDataValues field;
  field.field = "field";
  vztest::putTable<q::battle::FieldDataTable>(
      *assets,
      vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd_boss"}, field}}));
  auto boss = bossNode("Boss");
  // Only this node sets a header image, so the check at the end cannot pass on a default value.
  boss.header_background_image = "header_boss";
  putNodes<b::BossBattleStageNodeTable>(NodeRows{{{1, 1}, bossNode("First")}, {{1, 2}, boss}});
  putQuests<b::BossBattleQuestTable>(QuestRows{{{1, 1, 1}, bossQuest(1'001'001, 1)},
                                               {{1, 2, 1}, bossQuest(1'002'001, 1)},
                                               {{1, 2, 2}, bossQuest(1'002'002, 2)}});
  // One of the two quests is cleared, which gives the status and the count text something to tell.
  player.clear(2, 1'002'001);
  const auto direct = node(1'002);
  // The same object seen through its read view, so a difference can only come from how the view's
  // methods are bound.
  const q::stageNode::BossBattleStageNodePeek& v = direct;
  const b::BossBattleChapterLogic chapter(1, repository, assets);
  const b::BossBattleChapterPeek& cv = chapter;
  q::repository::QuestRepositoryPeek& rv = *repository;
  // Reduces a list of nodes to their ids in order, because the pointers returned by separate calls
  // need not be the same.
  const auto ids = [](const std::vector<b::BossBattleChapterPeek::Node>& nodes) {
    std::string out;
    for (const auto& n : nodes) out += std::to_string(n->get_stageNodeId()) + ";";
    return out;
  };
  // Answers of different types are all turned into text so that one loop can compare them. The
  // lambdas capture the test's locals by reference and have to run before the test returns.
  struct Case {
    const char* what;
    std::function<std::string()> direct, viewed;
  };
  // Chapters take the node's own number, 2, and the repository the full id, 1'002. The
  // repository's list can be held against the chapter's because chapter 1 is the only one with
  // rows.
  const std::vector<Case> cases{
      {"isViewable", [&] { return lang::show(direct.isViewable(player, now)); },
       [&] { return lang::show(v.isViewable(player, now)); }},
      {"isCleared", [&] { return lang::show(direct.isCleared(player)); }, [&] { return lang::show(v.isCleared(player)); }},
      {"get_name", [&] { return direct.get_name(); }, [&] { return v.get_name(); }},
      {"getStatus", [&] { return lang::show(direct.getStatus(player, now)); },
       [&] { return lang::show(v.getStatus(player, now)); }},
      {"get_imageId", [&] { return direct.get_imageId(); }, [&] { return v.get_imageId(); }},
      {"get_headerBackgroundImageId", [&] { return direct.get_headerBackgroundImageId(); },
       [&] { return v.get_headerBackgroundImageId(); }},
      {"get_formattedStageNumber", [&] { return direct.get_formattedStageNumber(); },
       [&] { return v.get_formattedStageNumber(); }},
      {"getClearCountText", [&] { return direct.getClearCountText(player); }, [&] { return v.getClearCountText(player); }},
      {"chapter get_stageNodeIds", [&] { return lang::show(chapter.get_stageNodeIds()); },
       [&] { return lang::show(cv.get_stageNodeIds()); }},
      {"chapter getStageNodes", [&] { return ids(chapter.getStageNodes()); }, [&] { return ids(cv.getStageNodes()); }},
      {"chapter getStageNode", [&] { return chapter.getStageNode(2)->get_name(); },
       [&] { return cv.getStageNode(2)->get_name(); }},
      {"repository getBossBattleStageNodes", [&] { return ids(chapter.getStageNodes()); },
       [&] { return ids(rv.getBossBattleStageNodes()); }},
      {"repository getBossBattleStageNode", [&] { return direct.getClearCountText(player); },
       [&] { return rv.getBossBattleStageNode(1'002)->getClearCountText(player); }},
  };
  for (const auto& c : cases) EXPECT_EQ(c.viewed(), c.direct()) << c.what;
  // The loop only shows that both sides agree; these fixed values also catch both being wrong in
  // the same way.
  EXPECT_EQ(v.getClearCountText(player), "boss_list_clear_count current=1 total=2");
  EXPECT_EQ(v.get_headerBackgroundImageId(), "header_boss");
}

}  // namespace
