// The quest model's repository over main and ex tables: identity dispatch
// to the main and ex classes, id lists in table order (not numeric), the
// chapter refusal (2340), the latest chapter, the released main quests
// (2343), composite pairs, and the kept chapter lists let go on request so
// that the repository ends with its owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/normal/single/CompositeChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainQuestLogic.hpp"
#include "vavuzav/common/data/quest/support/EventListStub.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace s = q::normal::single;
using q::id::SingleQuestIdKind;
using vavuzav::common::time::AppTime;

// Lays main chapters with one node each and leaves the quests to each test, because the release of
// a chapter or quest depends on the quest periods chosen there.
struct MainAndExRepositoryTest : ::testing::Test, vztest::SingleChapterWorld {
  using QuestRows = std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>;
  // The order of ids is the order of the rows in the table, and so part of the input: {2, 1} puts
  // chapter 2 first. Each chapter gets a single node, stage 1.
  void mainChapters(const std::vector<lang::Int>& ids) {
    std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>> rows;
    std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>> nodes;
    for (const lang::Int id : ids) {
      rows.push_back({{id}, chapter<s::MainChapterValues>("Chapter " + std::to_string(id))});
      nodes.push_back({{id, 1}, node<s::MainStageNodeValues>("Node")});
    }
    putChapters<s::MainChapterTable>(rows);
    putNodes<s::MainStageNodeTable>(nodes);
  }
  static lang::Int idOf(const std::shared_ptr<q::common::QuestLogic>& quest) {
    // Casting to a reference throws std::bad_cast when the quest is of another kind, so a wrong
    // class fails the test instead of giving an id.
    return dynamic_cast<const s::MainQuestLogic&>(*quest).id;
  }
  const AppTime now = AppTime::make(1'000);
};

TEST_F(MainAndExRepositoryTest, IdListsFollowTableOrderAndDispatchBuildsTheKinds) {
  mainChapters({2, 1});
  putQuests<s::MainQuestTable>(QuestRows{{{2, 3, 1}, quest<MainQuestValues>()},
                                         {{2, 3, 2}, quest<MainQuestValues>()},
                                         {{1, 1, 1}, quest<MainQuestValues>()}});
  putQuests<s::ExQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ExQuestValues>>{{{1, 1, 1}, quest<ExQuestValues>()}});
  // The quest ids are read from the quest table's own keys: stage 3 of chapter 2 has no node row,
  // yet its quests are listed. Sorted by number, 1'001'001 would come first.
  EXPECT_EQ(repository->get_mainQuestIds(), (std::vector<lang::Int>{2'003'001, 2'003'002, 1'001'001}));
  EXPECT_EQ(repository->get_mainChapterIds(), (std::vector<lang::Int>{2, 1}));
  EXPECT_EQ(repository->get_mainStageNodeIds(), (std::vector<lang::Int>{2'001, 1'001}));

  // Both lookups use the number 1'001'001, so the kind of the id alone decides between the main
  // and the ex class.
  const auto main = repository->getSingleQuest(SingleQuestIdKind::Normal{{1'001'001}});
  const auto ex = repository->getSingleQuest(SingleQuestIdKind::Ex{{1'001'001}});
  // Applied to a reference to a polymorphic class, typeid gives the class of the object itself,
  // which is what has to be compared here.
  const q::common::QuestLogic& mainQuest = *main;
  const q::common::QuestLogic& exQuest = *ex;
  EXPECT_EQ(typeid(mainQuest), typeid(s::MainQuestLogic));
  EXPECT_EQ(typeid(exQuest), typeid(s::ExQuestLogic));

  // A chapter its table lacks is refused, whatever the node table holds.
  putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
      {{7, 1}, node<s::MainStageNodeValues>("Stray")}});
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { repository->getMainChapter(7); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 2340);
  EXPECT_NE(std::string(missing->what()).find("不存在的Chapter: 7"), std::string::npos);
}

TEST_F(MainAndExRepositoryTest, LatestChapterAndReleasedMainQuests) {
  mainChapters({1, 2, 3});
  // Chapter 3's only quest opens later; chapter 2 has three.
  putQuests<s::MainQuestTable>(QuestRows{{{1, 1, 1}, quest<MainQuestValues>()},
                                         {{2, 1, 1}, quest<MainQuestValues>()},
                                         {{2, 1, 2}, quest<MainQuestValues>()},
                                         {{2, 1, 3}, quest<MainQuestValues>()},
                                         {{3, 1, 1}, quest<MainQuestValues>(5'000)}});
  // Chapter 3 opens at 5'000 and now is 1'000, so the latest chapter with a released quest is 2.
  EXPECT_EQ(repository->getLatestMainChapter(player, now)->id, 2);
  // At -1 no quest has started. The answer is then the last chapter in the table, not an error,
  // unlike the quest lookups below.
  EXPECT_EQ(repository->getLatestMainChapter(player, AppTime::make(-1))->id, 3);
  // Quest 3 is the last of the three released in chapter 2; the one in chapter 3 has not started.
  EXPECT_EQ(idOf(repository->getReleasedLastMainQuest(now)), 2'001'003);

  // Played out of order: the first unplayed in chapter, node and quest order.
  player.play(1, 1'001'001);
  player.play(1, 2'001'002);
  // Quests 1 and 3 of chapter 2 are unplayed, and the first of them is returned although a later
  // one, quest 2, has been played.
  EXPECT_EQ(idOf(repository->getReleasedAndNotPlayedLastMainQuest(player, now)), 2'001'001);
  player.play(1, 2'001'001);
  // Now the four released quests are all played. Chapter 3's quest is unplayed too, but it is not
  // released, so the search ends with 2343.
  player.play(1, 2'001'003);
  const auto none = vztest::raised<vavuzav::error::ClientError>(
      [&] { repository->getReleasedAndNotPlayedLastMainQuest(player, now); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), 2343);
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] {
              repository->getReleasedLastMainQuest(AppTime::make(-1));
            })->code(),
            2343);
}

TEST_F(MainAndExRepositoryTest, CompositesPairOnlyExChaptersOfTheSameId) {
  mainChapters({1, 2, 3});
  putChapters<s::ExChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{
      {{2}, chapter<s::ExChapterValues>("Ex 2")}, {{5}, chapter<s::ExChapterValues>("Ex 5")}});
  // Main chapters lead the pairing: three of them give three composites. Ex chapter 2 joins main
  // chapter 2, while ex chapter 5 has no main chapter of its id and appears nowhere.
  const auto composites = repository->getCompositeChapters();
  ASSERT_EQ(composites.size(), 3U);
  EXPECT_TRUE(composites[0].exChapter.isNone());
  ASSERT_TRUE(composites[1].exChapter.isSome());
  EXPECT_EQ(composites[1].exChapter.get()->id, 2);
  EXPECT_TRUE(composites[2].exChapter.isNone());
}

TEST_F(MainAndExRepositoryTest, KeptChaptersAreTheSameUntilLetGo) {
  mainChapters({1});
  putQuests<s::MainQuestTable>(QuestRows{{{1, 1, 1}, quest<MainQuestValues>()}});
  auto chapter = repository->getMainChapters().at(0);
  // Equality of shared pointers compares addresses, so these checks are about the same object, not
  // equal contents.
  EXPECT_EQ(repository->getMainChapters()[0], chapter);
  EXPECT_EQ(repository->getLatestMainChapter(player, now), chapter);
  // A chapter by id is new every time.
  EXPECT_NE(repository->getMainChapter(1), repository->getMainChapter(1));
  repository->clearChapterCaches();
  // The old chapter is still held by the local pointer, so the new one cannot have been given its
  // address and the comparison is reliable. This call also fills the kept list again.
  EXPECT_NE(repository->getMainChapters()[0], chapter);

  // The kept chapters hold the repository back: once let go, it ends with
  // its last owner.
  chapter.reset();
  // A weak pointer does not keep the repository alive, so it can show whether the last shared
  // owner is gone.
  const std::weak_ptr<q::repository::model::QuestModelRepository> held = repository;
  // The list was filled again by the check above, so it must be let go once more. The chapters
  // share ownership of the repository that keeps them, and without this step that circle would
  // outlive the reset below.
  repository->clearChapterCaches();
  repository.reset();
  EXPECT_TRUE(held.expired());
}

TEST_F(MainAndExRepositoryTest, ChapterMusicByKind) {
  auto main = chapter<s::MainChapterValues>("Main");
  main.bgm = "bgm/main_2";
  auto ex = chapter<s::ExChapterValues>("Ex");
  ex.bgm = "bgm/ex_2";
  putChapters<s::MainChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>>{{{2}, main}});
  putChapters<s::ExChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::ExChapterValues>>{{{2}, ex}});
  // The lambda below captures the stub by reference, so the music set on it further down is seen
  // by later calls.
  vztest::EventListStub events;
  const auto music = [&](const SingleQuestIdKind& quest) {
    return q::id::SingleQuestIdKindTools::getChapterBgmPath(quest, *repository, events);
  };
  // The chapter is the leading part of the quest id: 2'003'001 gives chapter 2. No quest or node
  // rows are laid, so the music needs the chapter row alone. Main and ex share the id here and are
  // told apart by kind.
  EXPECT_EQ(music(SingleQuestIdKind::Normal{{2'003'001}}), "bgm/main_2");
  EXPECT_EQ(music(SingleQuestIdKind::Ex{{2'003'001}}), "bgm/ex_2");
  EXPECT_EQ(music(SingleQuestIdKind::Practice{{5}}), "bgm/common/general_purpose_quest_select");
  EXPECT_EQ(music(SingleQuestIdKind::StoryEvent{{5'001}}), "bgm/common/general_purpose_quest_select");
  // The event kinds with music of their own play their event's, the
  // default where its row has none; a world story boss battle plays its
  // world story's.
  using E = vavuzav::common::data::quest::event::EventIdKind;
  // Three cases are kept apart: an event with music, an event whose row has none, and the kinds
  // above that have no event music and go straight to the default.
  events.music = {{E::AdventEvent{{7}}, lang::Some(std::string("bgm/advent_7"))},
                  {E::RankingEvent{{8}}, lang::None},
                  {E::WorldStoryEvent{{9}}, lang::Some(std::string("bgm/world_9"))},
                  {E::TowerDungeonEvent{{10}}, lang::Some(std::string("bgm/tower_10"))},
                  {E::ExpertSingleEvent{{11}}, lang::None}};
  // The event id is the quest id without its last three digits: 7'002 belongs to event 7, and the
  // boss battle 9'101 to world story 9, whose entry is listed under WorldStoryEvent.
  const struct {
    SingleQuestIdKind quest;
    std::string bgm;
  } cases[] = {
      {SingleQuestIdKind::AdventEvent{{7'002}}, "bgm/advent_7"},
      {SingleQuestIdKind::RankingEvent{{8'001}}, "bgm/common/general_purpose_quest_select"},
      {SingleQuestIdKind::WorldStoryEvent{{9'003}}, "bgm/world_9"},
      {SingleQuestIdKind::WorldStoryEventBossBattle{{9'101}}, "bgm/world_9"},
      {SingleQuestIdKind::TowerDungeonEvent{{10'004}}, "bgm/tower_10"},
      {SingleQuestIdKind::ExpertSingleEvent{{11'001}}, "bgm/common/general_purpose_quest_select"},
  };
  for (const auto& c : cases) EXPECT_EQ(music(c.quest), c.bgm) << lang::show(c.quest);
  // No row exists for main chapter 3, and this is refused with 2340. The default music covers an
  // event without music, not a chapter that does not exist.
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { music(SingleQuestIdKind::Normal{{3'001'001}}); })->code(),
            2340);
}

}  // namespace
