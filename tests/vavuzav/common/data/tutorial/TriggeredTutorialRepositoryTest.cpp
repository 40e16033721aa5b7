// Choosing a triggered tutorial's step: by the progress state (none: the
// first step of largest priority whose trigger fits and conditions hold;
// showing: none; waiting: that step alone when its trigger fits; finished:
// 2610), each condition as a table of cases, the period to the whole
// second, the next step and the back scenes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialFacade.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialRepository.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialSpecificConditionRepository.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialTables.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/common/data/tutorial/VideoDialogContentsLogic.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/scene/home/HomeSceneState.hpp"

namespace {

namespace tu = vavuzav::common::data::tutorial;
namespace q = vavuzav::common::data::quest;
using lang::None;
using lang::Some;
using Progress = tu::TriggeredTutorialProgress;
using Ref = vavuzav::common::data::scene::SceneReference;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;

// 2030-01-01 10:00:00.000 UTC and the seconds around it.
constexpr double TEN = 1'893'492'000'000.0;

// Supplies the clock, the quests and the locked systems that a triggered tutorial's conditions ask
// about, and then checks which step a repository offers for an entered scene or a fired trigger.
// Tests build rows from a base row, put them in the table, and set the save record, the progress
// state or this facade before asking. Each call of the fixture's `repository()` builds a new one
// from those fields, so state held by a repository lasts only as long as the test keeps that
// object. Later tests ask the chosen step for its back scene and read video dialog pages from the
// same assets.
class Facade final : public tu::TriggeredTutorialFacade {
 public:
  explicit Facade(std::shared_ptr<q::repository::model::QuestModelRepository> quests) : quests_(std::move(quests)) {}
  AppTime getTime() override { return AppTime::make(now); }
  std::shared_ptr<q::repository::model::QuestModelRepository> getQuestRepository() override { return quests_; }
  // A system counts as open unless a test has put its id in `locked`, so the cases need to name
  // only the closed ones.
  bool isGameSystemUnlocked(std::string_view id) const override { return !locked.contains(std::string(id)); }
  // One hour before `TEN`, which lies inside the period of 0 to `TEN` that `enter` gives its rows.
  double now = TEN - 3'600'000;
  std::set<std::string> locked;

 private:
  std::shared_ptr<q::repository::model::QuestModelRepository> quests_;
};

// The base row the cases vary: it fits any of the given scenes, sets no conditions, and its period
// covers the facade's starting time, so left unchanged it is offered.
tu::TriggeredTutorialValues enter(std::vector<Ref> scenes, lang::Int priority = 0) {
  tu::TriggeredTutorialValues v;
  v.trigger_kind = tu::TriggeredTutorialTriggerKind::EnterScene{{std::move(scenes)}};
  v.string_id = "step";
  v.priority = priority;
  v.start_time = AppTime::make(0);
  v.end_time = AppTime::make(TEN);
  v.contents_kind = tu::TriggeredTutorialContentsKind::OkDialog{{}};
  return v;
}
// Takes the period and contents of `enter` and replaces the trigger, so the empty scene list never
// reaches the table.
tu::TriggeredTutorialValues fired(const char* trigger, lang::Int priority = 0) {
  auto v = enter({}, priority);
  v.trigger_kind = tu::TriggeredTutorialTriggerKind::SpecificTrigger{{trigger}};
  return v;
}
// The main quest 1,001,001 (chapter 1, node 1, quest 1).
q::id::QuestReferenceIdKind mainQuest() { return q::id::QuestReferenceIdKind::Main{1, 1, 1}; }

struct TriggeredTutorialRepositoryTest : ::testing::Test {
  using Steps = std::vector<std::pair<vztest::Keyed, tu::TriggeredTutorialValues>>;
  // The key has two parts, the tutorial's id and the step's index within it: {"7", "2"} is step 2
  // of tutorial 7.
  void steps(const Steps& rows) { assets->put<tu::TriggeredTutorialTable>({"id", "step"}, rows); }
  tu::TriggeredTutorialRepository repository() {
    return tu::TriggeredTutorialRepository(assets, save, progress, facade);
  }
  // Returns 0 when no step is offered. The rows in these tests count their ids from 1, so 0 cannot
  // be taken for a tutorial.
  static lang::Int idOf(const lang::Option<tu::TriggeredTutorialLogic>& step) { return step.isSome() ? step.get().id : 0; }
  // With `completed` false it still writes a record, which is not the same as having none; the
  // condition cases cover both.
  void complete(lang::Int id, bool completed = true) { save.triggeredTutorials[{id}] = {completed}; }
  // Progress is filed by category first and quest id second. The quest of `mainQuest()` is found
  // under category 1 and id 1'001'001.
  void progressOf(lang::Int questCategory, lang::Int quest, bool cleared) {
    vavuzav::common::data::save::QuestProgress p;
    p.is_cleared = cleared;
    save.questProgress[{questCategory}][{quest}] = p;
  }

  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  vavuzav::common::data::save::LoadedData loaded;
  // Must stay declared after `assets` and `loaded`: members are initialised in the order of their
  // declaration, and both are used here.
  Facade facade{q::repository::model::QuestModelRepository::create(loaded, assets)};
  // Not the same record as `loaded`, which goes to the quest repository. Completions and quest
  // clears written by the helpers go here, and this is what the tutorial repository receives.
  vavuzav::common::data::save::PlayerSaveData save;
  Progress progress = Progress::None{};
  vztest::QuestRowPlayer player;
};

TEST_F(TriggeredTutorialRepositoryTest, NoTutorialUnderWayPicksTheLargestPriority) {
  // An empty table yields no step for either query, and no error.
  steps({});
  EXPECT_TRUE(repository().getOptimalTutorialOnEnterScene(Ref::Home).isNone());
  EXPECT_TRUE(repository().getOptimalTutorialOnSpecificTrigger("t").isNone());

  // At Home rows 1, 2 and 3 fit, with priorities 1, 5 and 5. Row 4 has the largest priority of
  // all, 9, but waits for Town. In the same way trigger "t" gets row 5 with priority 2, although
  // row 6 has 7 for trigger "u".
  steps({{{"1", "1"}, enter({Ref::Home}, 1)},
         {{"2", "1"}, enter({Ref::Gacha, Ref::Home}, 5)},
         {{"3", "1"}, enter({Ref::Home}, 5)},
         {{"4", "1"}, enter({Ref::Town}, 9)},
         {{"5", "1"}, fired("t", 2)},
         {{"6", "1"}, fired("u", 7)}});
  // 2 and 3 tie: the table's order decides.
  EXPECT_EQ(idOf(repository().getOptimalTutorialOnEnterScene(Ref::Home)), 2);
  EXPECT_EQ(idOf(repository().getOptimalTutorialOnSpecificTrigger("t")), 5);
  EXPECT_EQ(idOf(repository().getOptimalTutorialOnEnterScene(Ref::Battle)), 0);
  // A negative result puts the first argument in front: tutorial 2 with priority 5 comes before
  // tutorial 1 with priority 1. The constructor's first two numbers are the tutorial's id and the
  // step's index.
  EXPECT_LT(tu::TriggeredTutorialRepository::comparePriorityOfTriggeredTutorialDesc(
                tu::TriggeredTutorialLogic(2, 1, assets, None, facade), tu::TriggeredTutorialLogic(1, 1, assets, None, facade)),
            0);
}

TEST_F(TriggeredTutorialRepositoryTest, ConditionsOfAFirstStep) {
  // Each case starts from the same base row and bends one thing, either in the row or, through the
  // fixture, in the save record and the facade. `offered` tells whether tutorial 1 must still be
  // given.
  const struct {
    const char* name;
    std::function<void(tu::TriggeredTutorialValues&, TriggeredTutorialRepositoryTest&)> setUp;
    bool offered;
  } cases[] = {
      {"plain", [](auto&, auto&) {}, true},
      {"completed", [](auto&, auto& t) { t.complete(1); }, false},
      {"completed, shown again", [](auto& v, auto& t) { v.show_again = true; t.complete(1); }, true},
      {"other tutorial completed", [](auto& v, auto& t) { v.condition_other_tutorial_not_yet = {{9}}; t.complete(9); }, false},
      {"other tutorial not completed", [](auto& v, auto& t) { v.condition_other_tutorial_not_yet = {{9}}; t.complete(9, false); }, true},
      {"other tutorial never seen", [](auto& v, auto&) { v.condition_other_tutorial_not_yet = {{9}}; }, true},
      {"system locked", [](auto& v, auto& t) { v.condition_game_system_unlocked = {"gacha", "event"}; t.facade.locked = {"event"}; }, false},
      {"system open", [](auto& v, auto&) { v.condition_game_system_unlocked = {"gacha"}; }, true},
      {"quest to clear never played", [](auto& v, auto&) { v.condition_cleared_quest_kind = Some(mainQuest()); }, false},
      {"quest to clear cleared", [](auto& v, auto& t) { v.condition_cleared_quest_kind = Some(mainQuest()); t.progressOf(1, 1'001'001, true); }, true},
      {"quest not to clear never played", [](auto& v, auto&) { v.condition_not_cleared_quest_kind = Some(mainQuest()); }, true},
      {"quest not to clear played", [](auto& v, auto& t) { v.condition_not_cleared_quest_kind = Some(mainQuest()); t.progressOf(1, 1'001'001, false); }, true},
      {"quest not to clear cleared", [](auto& v, auto& t) { v.condition_not_cleared_quest_kind = Some(mainQuest()); t.progressOf(1, 1'001'001, true); }, false},
      {"named condition unreported", [](auto& v, auto&) { v.specific_condition = Some(std::string("c")); }, false},
      {"period over", [](auto&, auto& t) { t.facade.now = TEN + 1'000; }, false},
      {"last millisecond of the period", [](auto&, auto& t) { t.facade.now = TEN + 999; }, true},
      {"before the period", [](auto& v, auto& t) { v.start_time = AppTime::make(TEN); t.facade.now = TEN - 1; }, false},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so its state is reset for each of them; otherwise the
    // completion written by the second case would hide the tutorial in later ones.
    save = {};
    // The period cases move this clock. The end is compared by the whole second: `TEN` + 999 is
    // still in the second of the end and offers the step, `TEN` + 1'000 is in the next and does
    // not.
    facade.now = TEN - 3'600'000;
    facade.locked.clear();
    auto v = enter({Ref::Home});
    // Runs before the row is put and the repository is built, since it changes both the row and
    // the state they are made from.
    c.setUp(v, *this);
    steps({{{"1", "1"}, v}});
    // The named condition exists in its table, and still needs reporting.
    assets->put<tu::TriggeredTutorialSpecificConditionTable>(
        {"id"}, std::vector<std::pair<vztest::Keyed, tu::TriggeredTutorialSpecificConditionValues>>{{{"c"}, {"c"}}});
    EXPECT_EQ(repository().getOptimalTutorialOnEnterScene(Ref::Home).isSome(), c.offered) << c.name;
  }
  auto v = enter({Ref::Home});
  v.specific_condition = Some(std::string("c"));
  steps({{{"1", "1"}, v}});
  // Kept in a variable because reported conditions live in the repository; calling `repository()`
  // again would lose them.
  auto r = repository();
  r.setSpecificConditionsStatus({{"c", true}});
  EXPECT_TRUE(r.getOptimalTutorialOnEnterScene(Ref::Home).isSome());
  // A report changes only the names it contains: "d" says nothing about "c", which stays true
  // until the next report turns it off.
  r.setSpecificConditionsStatus({{"d", false}});
  EXPECT_TRUE(r.getOptimalTutorialOnEnterScene(Ref::Home).isSome());
  r.setSpecificConditionsStatus({{"c", false}});
  EXPECT_TRUE(r.getOptimalTutorialOnEnterScene(Ref::Home).isNone());
  EXPECT_EQ(tu::TriggeredTutorialSpecificConditionRepository(assets).getAllIds(), (std::vector<std::string>{"c"}));
}

TEST_F(TriggeredTutorialRepositoryTest, ProgressStates) {
  // Step 2 is made unfit to be offered as a first step: its period ended at 0, long before the
  // facade's time, and it needs a system that is locked.
  auto late = enter({Ref::Town});
  late.end_time = AppTime::make(0);
  late.start_time = AppTime::make(0);
  late.condition_game_system_unlocked = {"event"};
  facade.locked = {"event"};
  // Tutorial 7 has three steps with a different trigger each. Tutorial 8 fits Home with priority
  // 9, so it would be offered there if the waiting state did not shut it out.
  steps({{{"7", "1"}, enter({Ref::Home})}, {{"7", "2"}, late}, {{"7", "3"}, fired("t")}, {{"8", "1"}, enter({Ref::Home}, 9)}});
  progress = Progress::WaitingTriggerForNextStep{{7}, {2}};
  // Only step 2 of tutorial 7, whatever its period and conditions.
  EXPECT_TRUE(repository().getOptimalTutorialOnEnterScene(Ref::Home).isNone());
  const auto waited = repository().getOptimalTutorialOnEnterScene(Ref::Town);
  ASSERT_TRUE(waited.isSome());
  EXPECT_EQ(waited.get().stepIndex, 2);
  // Step 2 is followed by step 3 in the table. Step 3 is the last of tutorial 7, so the same
  // question is answered with false below.
  EXPECT_TRUE(repository().hasNextOf(waited.get()));
  progress = Progress::WaitingTriggerForNextStep{{7}, {3}};
  EXPECT_EQ(repository().getOptimalTutorialOnSpecificTrigger("t").get().stepIndex, 3);
  EXPECT_FALSE(repository().hasNextOf(repository().getOptimalTutorialOnSpecificTrigger("t").get()));

  progress = Progress::Showing{};
  // Two first steps fit Home here, yet neither is offered while another is showing.
  EXPECT_TRUE(repository().getOptimalTutorialOnEnterScene(Ref::Home).isNone());
  EXPECT_TRUE(repository().getOptimalTutorialOnSpecificTrigger("t").isNone());
  progress = Progress::Finished{{7}};
  // Both queries have to refuse the finished state, so each is run through the same checks.
  for (const auto& query : {std::function<void()>([&] { repository().getOptimalTutorialOnEnterScene(Ref::Home); }),
                            std::function<void()>([&] { repository().getOptimalTutorialOnSpecificTrigger("t"); })}) {
    const auto e = vztest::raised<ClientError>(query);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2610);
    EXPECT_EQ(e->messageText(), "有一个完成处理不正确的教程。");
  }
}

TEST_F(TriggeredTutorialRepositoryTest, BackScenes) {
  steps({{{"1", "1"}, enter({Ref::Town, Ref::Gacha, Ref::Home, Ref::EventTop})}, {{"2", "1"}, fired("t")}});
  using vavuzav::common::data::scene::SceneKind;
  using vavuzav::scene::home::HomeSceneState;
  // Town and Home both lead back to the home scene and differ only in the state it opens with.
  const auto home = [](HomeSceneState s) {
    SceneKind::Home h;
    h.state = Some(std::move(s));
    return SceneKind(std::move(h));
  };
  // A single row lists all four scenes, so the back scene is shown to depend on the scene entered
  // and not on the row. Gacha is the case without one.
  const struct {
    Ref entered;
    lang::Option<SceneKind> back;
  } cases[] = {
      {Ref::Town, Some(home(HomeSceneState::Town{}))},
      {Ref::Home, Some(home(HomeSceneState::Main{}))},
      {Ref::Gacha, None},
      {Ref::EventTop, Some(SceneKind(SceneKind::EventTop{}))},
  };
  for (const auto& c : cases) {
    const auto step = repository().getOptimalTutorialOnEnterScene(c.entered);
    ASSERT_TRUE(step.isSome());
    EXPECT_EQ(step.get().getBackSceneKind(player), c.back) << lang::show(c.back);
  }
  // A step found by a trigger has no entered scene and goes back to the main state of home.
  EXPECT_EQ(repository().getOptimalTutorialOnSpecificTrigger("t").get().getBackSceneKind(player),
            Some(home(HomeSceneState::Main{})));
  // Steps listed without a scene cannot name the scene they were found at.
  const auto first = repository().getAllFirstStep();
  // The list holds the first step of both tutorials, whatever their trigger kind. The size is
  // asserted because `first[0]` is read next.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(vztest::raised<ClientError>([&] { first[0].getBackSceneKind(player); })->code(), 2609);
}

TEST_F(TriggeredTutorialRepositoryTest, VideoDialogPagesInOrder) {
  using Page = tu::VideoDialogContentsValues;
  using Kind = tu::VideoDialogContentKind;
  const Page image{Kind::Image{{"img/a"}, "Tap to jump"}};
  const Page movie{Kind::Movie{{"mov/b"}, "Watch the flip"}};
  // Two rows with the same key are two pages of one dialog. The movie is put first and must come
  // out first.
  assets->put<tu::VideoDialogContentsTable>({"id"}, std::vector<std::pair<vztest::Keyed, Page>>{
                                                        {{"intro"}, movie}, {{"intro"}, image}});
  const auto kinds = tu::VideoDialogContentsLogic("intro", *assets).getContentsKinds();
  EXPECT_EQ(kinds, (std::vector<Kind>{movie.kind, image.kind}));
  // Each page keeps its text beside its path.
  ASSERT_EQ(kinds.size(), 2U);
  EXPECT_EQ(kinds[0].as<Kind::Movie>().p1, "Watch the flip");
  EXPECT_EQ(kinds[1].as<Kind::Image>().p1, "Tap to jump");
  // A page as the master file holds it: the kind with its path and text.
  assets->tables->put<tu::VideoDialogContentsTable>(std::string("#id,kind\nhelp,\"Image(img/c,'Two, then one')\"\n"));
  // The text contains a comma. The double quotes keep the cell whole and the single quotes keep
  // the text one argument, so the page must read "Two, then one" and not stop at "Two".
  const auto read = tu::VideoDialogContentsLogic("help", *assets).getContentsKinds();
  ASSERT_EQ(read.size(), 1U);
  EXPECT_EQ(read[0].as<Kind::Image>().p0.value, "img/c");
  EXPECT_EQ(read[0].as<Kind::Image>().p1, "Two, then one");
  // The row lookup happens in the constructor: an unknown id already fails there, before any pages
  // are asked for.
  EXPECT_EQ(vztest::raised<ClientError>([&] { tu::VideoDialogContentsLogic("other", *assets); })->code(), 8601);
}

}  // namespace
