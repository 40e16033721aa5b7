// Main and ex chapters over hand-laid tables: the stage map's indexes and
// the release animation against the stored stage, the latest uncleared
// node, the clear rate over the quests within their period (0 with none),
// vignettes by the position table, and the composite chapter's status.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/quest/chapter/CompositeChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/ExChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/stageNode/ExStageNodePeek.hpp"
#include "vavuzav/common/data/quest/stageNode/MainStageNodePeek.hpp"
#include "vavuzav/common/data/quest/normal/single/ChapterMiscPeek.hpp"
#include "vavuzav/common/data/quest/normal/single/CompositeChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace s = q::normal::single;
using q::status::ChapterStatusKind;
using vavuzav::common::time::AppTime;

// Stands in for the stored stage records that the chapters read through ChapterMiscPeek. The main
// progress is the same for whatever chapter asks, so a test using it should work on one main
// chapter at a time. Both ex getters answer None. A field left unset also reads as None, which the
// tests use as "nothing stored yet".
struct StoredStages final : s::ChapterMiscPeek {
  lang::Option<lang::Int> getMainStageProgress(lang::Int) const override { return mainProgress; }
  lang::Option<lang::Int> getExStageProgress(lang::Int) const override { return lang::None; }
  lang::Option<lang::Int> getLastSelectedMainStage(lang::Int chapter) const override {
    // The last selected stage is kept as a node id, chapter times 1000 plus stage, not as a bare
    // stage index: 4'007 is stage 7 of chapter 4. Other chapters get None, so a test can tell
    // which chapter was asked about.
    return chapter == 4 ? lastSelectedInFour : lang::None;
  }
  lang::Option<lang::Int> getLastSelectedExStage(lang::Int) const override { return lang::None; }
  lang::Option<lang::Int> mainProgress;
  lang::Option<lang::Int> lastSelectedInFour;
};

// Lays tables and clears quests for the tests below; the player, assets and repository they share
// come from SingleChapterWorld. Rows laid later under the same keys take the place of those from
// mainChapter, which lets a test start from the plain chapter and then change its periods or
// requirements.
struct SingleChapterLogicTest : ::testing::Test, vztest::SingleChapterWorld {
  using Rows = std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>;
  // Chapter 1 with stages 1 to `stages`, each needing the one before and
  // holding one story quest.
  void mainChapter(lang::Int stages, lang::Int id = 1) {
    putChapters<s::MainChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>>{
        {{id}, chapter<s::MainChapterValues>("Main")}});
    std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>> nodes;
    Rows quests;
    for (lang::Int k = 1; k <= stages; ++k) {
      // Stage 1 has no requirement, so it opens the chain. With id 2 and two stages, node {2, 1}
      // needs nothing and node {2, 2} needs {2, 1}.
      nodes.push_back({{id, k},
                       node<s::MainStageNodeValues>("Stage " + std::to_string(k),
                                                    k > 1 ? lang::Some(Need{id, k - 1}) : lang::None)});
      // The key {id, k, 1} is read back as one composite number with three digits for each lower
      // part: {1, 2, 1} is quest 1'002'001. clearStages relies on this numbering and on quest
      // number 1.
      quests.push_back({{id, k, 1}, quest<MainQuestValues>()});
    }
    putNodes<s::MainStageNodeTable>(nodes);
    putQuests<s::MainQuestTable>(quests);
  }
  void clearStages(lang::Int upTo, lang::Int id = 1) {
    // Builds the same composite id as the quest keys: for chapter 2, stage 1, 2 * 1000 + 1 =
    // 2'001, then 2'001 * 1000 + 1 = 2'001'001. The leading 1 goes with main quests here, while ex
    // quests are cleared under 4. Stages are counted from 1, so a second call with a higher limit
    // clears the earlier ones again, and a limit of 0 clears nothing.
    for (lang::Int k = 1; k <= upTo; ++k) player.clear(1, (id * 1000 + k) * 1000 + 1);
  }
  // Quest periods in the tests are set around this instant: a start of 5'000 is still to come and
  // an end of 500 is already past.
  const AppTime now = AppTime::make(1'000);
};

TEST_F(SingleChapterLogicTest, ReleaseAnimationFollowsTheLastViewableStage) {
  mainChapter(5);
  // One chapter object answers all the checks below while the player and the stored stage change
  // around it, so the indexes must be worked out at each call and not kept from construction.
  const s::MainChapterLogic chapter(1, repository, assets);
  StoredStages misc;
  clearStages(2);  // stage 3 is the last viewable
  EXPECT_EQ(chapter.getViewableLastStageIndex(player, now), lang::Some(lang::Int{3}));
  EXPECT_EQ(chapter.getLatestReleasedStageIndex(player, now), lang::Some(lang::Int{3}));
  // Nothing is stored yet, so the last viewable stage, 3, asks for its animation.
  EXPECT_EQ(chapter.getStageIndexRequiredReleaseAnimation(player, misc, now), lang::Some(lang::Int{3}));
  // Once the stored stage equals the last viewable one, the animation counts as shown and the
  // answer is None.
  misc.mainProgress = lang::Some(lang::Int{3});
  EXPECT_EQ(chapter.getStageIndexRequiredReleaseAnimation(player, misc, now), lang::None);
  clearStages(3);
  // Clearing stage 3 makes stage 4 viewable while the stored stage is still 3; the two differ, so
  // 4 is returned.
  EXPECT_EQ(chapter.getStageIndexRequiredReleaseAnimation(player, misc, now), lang::Some(lang::Int{4}));
  // A stored stage beyond the last viewable one still asks for it.
  misc.mainProgress = lang::Some(lang::Int{5});
  EXPECT_EQ(chapter.getStageIndexRequiredReleaseAnimation(player, misc, now), lang::Some(lang::Int{4}));
}

TEST_F(SingleChapterLogicTest, NothingViewableGivesNoStageAndUnreleasedVignettes) {
  mainChapter(2);
  // Every quest starts after now.
  putQuests<s::MainQuestTable>(
      Rows{{{1, 1, 1}, quest<MainQuestValues>(5'000)}, {{1, 2, 1}, quest<MainQuestValues>(5'000)}});
  s::MainStageNodePositionValues position;
  // The kind decides the placeholder picture: a Medium vignette shows "medium" as its unreleased
  // image, as checked below.
  position.kind = q::stageNode::VignetteKind::Medium{7};
  // Set to true so that the false expected for pathVisible below can come only from the stage
  // being unreleased, not from the row.
  position.path_visible = true;
  put<s::MainStageNodePositionTable>(
      {"#chapter", "#stage"},
      std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodePositionValues>>{{{1, 2}, position}});
  const s::MainChapterLogic chapter(1, repository, assets);
  StoredStages misc;
  EXPECT_FALSE(chapter.isReleased(player, now));
  EXPECT_EQ(chapter.getViewableLastStageIndex(player, now), lang::None);
  // With no viewable stage there is nothing to compare with the stored one, so the answer is None
  // even though nothing is stored either.
  EXPECT_EQ(chapter.getStageIndexRequiredReleaseAnimation(player, misc, now), lang::None);
  EXPECT_TRUE(chapter.findLatestNotClearedStageNode(player, now).isNone());
  // A missing stage index is an accepted input and counts as not cleared, so a caller may pass on
  // the result of an index lookup without checking it first.
  EXPECT_FALSE(chapter.checkStageIndexIsSomeCleared(player, lang::None));
  // No quest within its period: a rate of 0, not 0 / 0.
  EXPECT_EQ(chapter.getQuestClearRate(player, now), 0.0);

  // Vignettes follow the position table: one, for stage 2.
  const auto vignettes = chapter.getVignettes(player, now);
  // The chapter has two stages but only stage 2 has a position row. The size is asserted first
  // because the lines below index the list.
  ASSERT_EQ(vignettes.size(), 1U);
  EXPECT_EQ(vignettes[0].index_, 2);
  EXPECT_EQ(vignettes[0].unreleasedImagePath, "medium");
  // The name comes from the stage node, since the position row above sets none. It is filled in
  // even while the stage is unreleased.
  EXPECT_EQ(vignettes[0].name, "Stage 2");
  EXPECT_FALSE(vignettes[0].released);
  EXPECT_FALSE(vignettes[0].pathVisible);
  // Stage 1 exists as a node but has no position row, so asking for its vignette gives None and
  // not an error.
  EXPECT_TRUE(chapter.getVignette(player, 1, now).isNone());
}

TEST_F(SingleChapterLogicTest, LatestNotClearedNodeAndClearRate) {
  // Lays the chapter row and a first set of nodes and quests; the nodes and quests are then laid
  // again below without the chain of requirements.
  mainChapter(4);
  // Stages 1 to 4 viewable without waiting for one another.
  putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
      {{1, 1}, node<s::MainStageNodeValues>("1")},
      {{1, 2}, node<s::MainStageNodeValues>("2")},
      {{1, 3}, node<s::MainStageNodeValues>("3")},
      {{1, 4}, node<s::MainStageNodeValues>("4")}});
  // A fifth quest in stage 4 whose period ended: it leaves the rate even
  // when cleared.
  putQuests<s::MainQuestTable>(Rows{{{1, 1, 1}, quest<MainQuestValues>()},
                                    {{1, 2, 1}, quest<MainQuestValues>()},
                                    {{1, 3, 1}, quest<MainQuestValues>()},
                                    {{1, 4, 1}, quest<MainQuestValues>()},
                                    {{1, 4, 2}, quest<MainQuestValues>(0, lang::Some(500.0))}});
  // Stages 1, 2 and 4 are cleared and stage 3 is left out, which is possible here because no node
  // waits for another. Quest 1'004'002 is the one whose period has ended.
  player.clear(1, 1'001'001);
  player.clear(1, 1'002'001);
  player.clear(1, 1'004'001);
  player.clear(1, 1'004'002);
  const s::MainChapterLogic chapter(1, repository, assets);
  const auto latest = chapter.findLatestNotClearedStageNode(player, now);
  ASSERT_TRUE(latest.isSome());
  // Node ids are chapter times 1000 plus stage, so 1'003 is stage 3. The search has to go past
  // stage 4, which is viewable but cleared.
  EXPECT_EQ(latest.get()->get_stageNodeId(), 1'003);
  // Five quests are laid and the one that ended at 500 drops out at 1'000, leaving four.
  EXPECT_EQ(chapter.getReleasedQuests(now).size(), 4U);
  // Three of the four quests within their period are cleared: 3 / 4 = 0.75. Were the ended quest
  // counted as well, it would be 4 / 5 = 0.8, so the value shows that it leaves both the cleared
  // count and the total.
  EXPECT_DOUBLE_EQ(chapter.getQuestClearRate(player, now), 0.75);
  EXPECT_TRUE(chapter.checkStageIndexIsSomeCleared(player, lang::Some(lang::Int{4})));
  // One uncleared stage, here stage 3, is enough to keep the chapter uncleared, although a later
  // stage is done.
  EXPECT_FALSE(chapter.isCleared(player));
}

TEST_F(SingleChapterLogicTest, CompositeStatus) {
  mainChapter(2, 2);
  putChapters<s::ExChapterTable>(
      std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{{{2}, chapter<s::ExChapterValues>("Ex")}});
  auto exNode = node<s::ExStageNodeValues>("Ex node");
  // The ex node waits for main stage 2, so clearing the main chapter is also what opens the ex
  // chapter.
  exNode.need_main_stage_node = lang::Some(Need{2, 2});
  putNodes<s::ExStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExStageNodeValues>>{{{2, 1}, exNode}});
  putQuests<s::ExQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ExQuestValues>>{{{2, 1, 1}, quest<ExQuestValues>()}});
  const auto main = std::make_shared<s::MainChapterLogic>(2, repository, assets);
  const auto ex = std::make_shared<s::ExChapterLogic>(2, repository, assets);
  // Both composites share the same main chapter and player, so where their statuses differ, the ex
  // chapter is the cause.
  const s::CompositeChapterLogic alone(main, lang::None);
  const s::CompositeChapterLogic paired(main, lang::Some(ex));

  EXPECT_EQ(alone.getStatus(player, now), ChapterStatusKind::New);
  clearStages(1, 2);
  // Main stage 2 is still uncleared, so the pair stays New; the ex chapter does not come into it
  // yet.
  EXPECT_EQ(paired.getStatus(player, now), ChapterStatusKind::New);
  clearStages(2, 2);
  // Story quests cleared are completed.
  EXPECT_EQ(alone.getStatus(player, now), ChapterStatusKind::Complete);
  // The ex quest uncleared, its node viewable once main stage 2 is cleared.
  EXPECT_EQ(paired.getStatus(player, now), ChapterStatusKind::Clear);
  // The ex quest has the same number, 2'001'001, as the main quest of stage 1 cleared earlier. The
  // first argument keeps the two records apart: the main clear did not count for the ex quest,
  // which is why the status above was still Clear.
  player.clear(4, 2'001'001);
  EXPECT_EQ(paired.getStatus(player, now), ChapterStatusKind::Complete);

  // A composite answers to the ids of the chapters it holds. Both chapters here have id 2, so the
  // kind of the id must match as well as the number: without an ex chapter, Ex 2 is not matched.
  EXPECT_TRUE(paired.matchId(q::id::SingleChapterIdKind::Ex{{2}}));
  EXPECT_FALSE(alone.matchId(q::id::SingleChapterIdKind::Ex{{2}}));
  EXPECT_TRUE(alone.matchId(q::id::SingleChapterIdKind::Main{{2}}));
}

TEST_F(SingleChapterLogicTest, CompositeStatusWhileTheExChapterCannotBePlayed) {
  mainChapter(1, 3);
  putChapters<s::ExChapterTable>(
      std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{{{3}, chapter<s::ExChapterValues>("Ex")}});
  auto exNode = node<s::ExStageNodeValues>("Ex node");
  // Main stage 1 is cleared before the checks, so this requirement is met and the character
  // condition alone keeps the ex quest from being viewable.
  exNode.need_main_stage_node = lang::Some(Need{3, 1});
  putNodes<s::ExStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExStageNodeValues>>{{{3, 1}, exNode}});
  // The ex quest is released, but not viewable without a character.
  auto later = quest<ExQuestValues>();
  later.viewable_character_ids = {vavuzav::master::generated::CharacterId{77}};
  putQuests<s::ExQuestTable>(std::vector<std::pair<std::vector<lang::Int>, ExQuestValues>>{{{3, 1, 1}, later}});
  const s::CompositeChapterLogic paired(std::make_shared<s::MainChapterLogic>(3, repository, assets),
                                        lang::Some(std::make_shared<s::ExChapterLogic>(3, repository, assets)));
  clearStages(1, 3);
  EXPECT_FALSE(paired.isExPlayable(player, now));
  // The same progress gives Clear in the test before, where the ex quest could be played. Here
  // nothing is left that the player can play, so the status is AllClear, and it is not Complete
  // because the ex quest remains uncleared.
  EXPECT_EQ(paired.getStatus(player, now), ChapterStatusKind::AllClear);
}

TEST_F(SingleChapterLogicTest, CurrentStageFromThePlayerElseTheStageLastSelected) {
  // Chapter rows are enough for this test: no nodes or quests are laid, as the current stage is
  // worked out from ids.
  putChapters<s::MainChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>>{
      {{4}, chapter<s::MainChapterValues>("Four")}, {{5}, chapter<s::MainChapterValues>("Five")}});
  putChapters<s::ExChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{
      {{5}, chapter<s::ExChapterValues>("Ex five")}});
  vztest::PlayerWorld world(assets);
  // Quest 5'002'001 is chapter 5, stage 2, quest 1. It is put in the save before the player is
  // made from it.
  world.save->userInfo.current_quest = lang::Some(q::MainQuestCompositeId{5'002'001});
  const auto saved = world.makePlayer();
  StoredStages misc;
  // The stored stages hold nothing for chapter 5, so the 2 can come only from the player's current
  // quest.
  EXPECT_EQ(s::MainChapterLogic(5, repository, assets).getCurrentStageIndex(*saved, misc), lang::Some(lang::Int{2}));
  // The current quest belongs to chapter 5, so chapter 4 must not take its stage; it turns to the
  // last selected stage, which is still unset.
  EXPECT_EQ(s::MainChapterLogic(4, repository, assets).getCurrentStageIndex(*saved, misc), lang::None);
  misc.lastSelectedInFour = lang::Some(lang::Int{4'007});
  // The node id 4'007 is brought down to the stage within the chapter: 4'007 less 4 * 1000 is 7.
  EXPECT_EQ(s::MainChapterLogic(4, repository, assets).getCurrentStageIndex(*saved, misc), lang::Some(lang::Int{7}));
  // An ex chapter never reads the save's current quest.
  EXPECT_EQ(s::ExChapterLogic(5, repository, assets).getCurrentStageIndex(*saved, misc), lang::None);
}

// Each read view of the chapters, their stage nodes and the repository
// answers as the logic does directly.
TEST_F(SingleChapterLogicTest, EachViewAnswersAsTheLogicDoes) {
  mainChapter(2, 2);
  putChapters<s::ExChapterTable>(
      std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{{{2}, chapter<s::ExChapterValues>("Ex")}});
  auto exNode = node<s::ExStageNodeValues>("Ex node");
  exNode.need_main_stage_node = lang::Some(Need{2, 2});
  putNodes<s::ExStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExStageNodeValues>>{{{2, 1}, exNode}});
  putQuests<s::ExQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ExQuestValues>>{{{2, 1, 1}, quest<ExQuestValues>()}});
  clearStages(1, 2);
  const auto main = std::make_shared<s::MainChapterLogic>(2, repository, assets);
  const auto ex = std::make_shared<s::ExChapterLogic>(2, repository, assets);
  const s::CompositeChapterLogic composite(main, lang::Some(ex));
  const s::CompositeChapterLogic alone(main, lang::None);
  // These are references to the same objects through their read interfaces, not copies, so a
  // difference between the two sides of a case can come only from how the view passes the call on.
  const q::chapter::CompositeChapterPeek& cv = composite;
  const q::chapter::CompositeChapterPeek& av = alone;
  const q::chapter::MainChapterPeek& mv = *main;
  const q::chapter::ExChapterPeek& ev = *ex;
  // Node 2'002 is main stage 2, viewable but uncleared, and 2'001 is the ex node still waiting for
  // it. Being in different states, they give different texts.
  const s::MainStageNodeLogic mainNode(2'002, repository, assets);
  const s::ExStageNodeLogic exStage(2'001, repository, assets);
  const q::stageNode::MainStageNodePeek& mn = mainNode;
  const q::stageNode::ExStageNodePeek& en = exStage;
  q::repository::QuestRepositoryPeek& rv = *repository;
  // Joins the chapter's texts and its clear rate into one string, so that a single comparison
  // covers them all and a failure shows which part differs.
  const auto chapterText = [&](const q::chapter::SingleChapterPeek& c) {
    return c.get_name() + "|" + c.get_stageNodeBackgroundPath() + "|" + c.get_chapterIconImageId() + "|" +
           c.get_chapterBackgroundCutinImageId() + "|" + c.get_chapterBackgroundBlurryImageId() + "|" +
           lang::show(c.getQuestClearRate(player, now));
  };
  const auto nodeText = [&](const q::stageNode::StageNodePeek& n) {
    return lang::show(n.isViewable(player, now)) + "|" + lang::show(n.isCleared(player)) + "|" + n.get_name() + "|" +
           lang::show(n.getStatus(player, now));
  };
  // Each case holds two ways to the same answer. The lambdas capture by reference and run only in
  // the loop below, so the objects they name must live until the end of the test.
  struct Case {
    const char* what;
    std::function<std::string()> direct, viewed;
  };
  const std::vector<Case> cases{
      {"main chapter", [&] { return chapterText(static_cast<const s::SingleChapterBase&>(*main)); },
       [&] { return chapterText(mv); }},
      {"ex chapter", [&] { return chapterText(static_cast<const s::SingleChapterBase&>(*ex)); },
       [&] { return chapterText(ev); }},
      {"composite getStatus", [&] { return lang::show(composite.getStatus(player, now)); },
       [&] { return lang::show(cv.getStatus(player, now)); }},
      {"composite getMainChapterPeek", [&] { return composite.getMainChapterPeek().get_name(); },
       [&] { return cv.getMainChapterPeek().get_name(); }},
      {"composite getExChapterPeek", [&] { return composite.exChapter.get()->get_name(); },
       [&] { return cv.getExChapterPeek().get()->get_name(); }},
      {"alone getExChapterPeek", [&] { return lang::show(alone.exChapter.isSome()); },
       [&] { return lang::show(av.getExChapterPeek().isSome()); }},
      {"main node", [&] { return nodeText(static_cast<const q::stageNode::StageNodeLogic&>(mainNode)); },
       [&] { return nodeText(mn); }},
      {"main node style", [&] { return lang::show(mainNode.values.quest_select_background_style); },
       [&] { return lang::show(mn.get_questSelectBackgroundStyle()); }},
      {"ex node", [&] { return nodeText(static_cast<const q::stageNode::StageNodeLogic&>(exStage)); },
       [&] { return nodeText(en); }},
      {"ex node style", [&] { return lang::show(exStage.values.quest_select_background_style); },
       [&] { return lang::show(en.get_questSelectBackgroundStyle()); }},
      {"repository getMainChapter", [&] { return chapterText(*repository->getMainChapterLogic(2)); },
       [&] { return chapterText(*rv.getMainChapter(2)); }},
      {"repository getMainStageNode", [&] { return nodeText(mainNode); },
       [&] { return nodeText(*rv.getMainStageNode(2'002)); }},
  };
  // Two strings wrong in the same way would still be equal here, which is why fixed values are
  // checked after the loop. The case name is printed on failure, since the loop gives the same
  // source line for all cases.
  for (const auto& c : cases) EXPECT_EQ(c.viewed(), c.direct()) << c.what;
  // The fixture tells the states apart: stage 2 is the next to play, the ex
  // node still waits for it.
  EXPECT_EQ(nodeText(mn), "true|false|Stage 2|" + lang::show(q::status::QuestStatusKind::Next));
  EXPECT_EQ(lang::show(en.isViewable(player, now)), "false");
}

}  // namespace
