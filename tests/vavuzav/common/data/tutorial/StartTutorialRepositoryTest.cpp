// The first-run tutorial's route: each step kind leads where it should
// with the position of its own step, an empty back stack and the step's
// scripted player (none for End, which builds nothing; none inside the
// present's join movie); positions advance within their table and are
// recorded for a restart, also past the last row, which ends the route;
// the gacha step takes its character from the save record (2605 without
// one); the trial summary stops after the first Name step; the short
// prologue and the guide character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/player/PlayerTables.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/common/data/tutorial/ShortPrologueContentRepository.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialRepository.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialTables.hpp"
#include "vavuzav/common/data/tutorial/TutorialLightJoinCharacterSource.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/scene/characterGet/CharacterGetKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"

namespace {

namespace tu = vavuzav::common::data::tutorial;
namespace sc = vavuzav::common::data::scene;
using lang::None;
using lang::Some;
using Position = tu::StartTutorialProgressKind;
using Step = tu::StartTutorialStepKind;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;

// Fills a ten-row step table, a one-row shortened table and the tables of a scripted player, then
// asks a repository for the route at a position and compares its scene, back stack and player. A
// position is a row number together with the table it belongs to. Each repository is built over
// the fixture's save record and assets, so a test sets the save record before asking and reads
// from it afterwards what advancing has recorded. The last test leaves the steps aside and checks
// the prologue contents and the guide character.
tu::StartTutorialStepValues step(Step kind, lang::Option<lang::Int> player = None) { return {std::move(kind), player}; }
Position full(lang::Int n) { return Position::Full{{n}}; }
// Row numbers of the two tables are independent: `full(1)` is the title movie, `shortened(1)` the
// name input.
Position shortened(lang::Int n) { return Position::Shortened{{n}}; }

struct StartTutorialRepositoryTest : ::testing::Test {
  void SetUp() override {
    // Has to come before the `putTable` calls, which write into this table set; assigned after
    // them, it would leave their rows behind in the old set.
    assets->tables = vztest::characterAssets();
    // Scripted player 1: one character in its only party.
    using vztest::csvSource;
    namespace player = vavuzav::common::data::player;
    // Fills the five empty slots of the party row below; the first main slot alone holds a
    // character, 1001.
    const lang::Option<vavuzav::master::generated::CharacterId> none;
    // Columns marked with # form the key, so the row is written as its key {"1"} followed by the
    // seven other values in column order. The name "Guide" is what the route test later looks for
    // to see that the player came from this row.
    vztest::putTable<player::PlayerTable>(
        *assets->tables, csvSource<player::PlayerValues>(
                             {"#player", "vmoney", "free_vmoney", "paid_mana", "free_mana", "rp", "name", "comment"},
                             {{{"1"}, {0, 0, 0, 0, 0, "Guide", ""}}}));
    vztest::putTable<player::PlayerPartyTable>(
        *assets->tables, csvSource<player::PlayerPartyValues>(
                             {"#player", "main_character_id_1", "main_character_id_2", "main_character_id_3",
                              "unison_character_id_1", "unison_character_id_2", "unison_character_id_3"},
                             {{{"1"}, {{1001}, none, none, none, none, none}}}));
    // The key has two parts here, player 1 and character 1001, and must match the party's first
    // slot.
    vztest::putTable<player::PlayerCharacterTable>(
        *assets->tables,
        csvSource<player::PlayerCharacterValues>({"#player", "#character", "character_level"}, {{{"1", "1001"}, {1}}}));
    // Put with its columns and no rows: the table exists, and player 1 owns no items.
    vztest::putTable<player::PlayerItemTable>(*assets->tables,
                                              csvSource<player::PlayerItemValues>({"#player", "#item", "number"}, {}));
    vztest::putTable<player::PlayerCharacterManaNodeTable>(
        *assets->tables, csvSource<player::PlayerCharacterManaNodeValues>(
                             {"#player", "#character", "#group", "mana_node_multiplied_id"}, {}));

    // One quest of each kind, because a Quest step leads to different places by it: the battle
    // goes through a loading task, the story straight to a scene.
    tu::TutorialQuestValues battle;
    battle.kind = tu::TutorialQuestKind::Battle{{}};
    battle.name = "Battle";
    tu::TutorialQuestValues story;
    story.kind = tu::TutorialQuestKind::Story{{}};
    story.name = "Story";
    assets->putById<tu::TutorialQuestTable>(
        std::vector<std::pair<lang::Int, tu::TutorialQuestValues>>{{1, battle}, {2, story}});
    // The number in front is the position in the route. The number inside a Quest step is the id
    // of a tutorial quest instead: step 3 plays quest 1, step 5 plays quest 2. The trailing number
    // names the scripted player, where a step has one.
    assets->putById<tu::StartTutorialStepTable>(std::vector<std::pair<lang::Int, tu::StartTutorialStepValues>>{
        {1, step(Step::TitleMovie{})},
        {2, step(Step::LightMovie{})},
        {3, step(Step::Quest{{{1}}}, Some(1))},
        {4, step(Step::Name{})},
        {5, step(Step::Quest{{{2}}})},
        {6, step(Step::GachaDraw{})},
        {7, step(Step::Gacha{})},
        {8, step(Step::Present{{{1001}}}, Some(1))},
        {9, step(Step::ShortPrologue{})},
        {10, step(Step::End{}, Some(99))}});
    // A single row, so `shortened(2)` is already past the end of this table.
    tu::StartTutorialShortenedStepValues shortStep;
    shortStep.kind = Step::Name{};
    assets->putById<tu::StartTutorialShortenedStepTable>(
        std::vector<std::pair<lang::Int, tu::StartTutorialShortenedStepValues>>{{1, shortStep}});
  }
  // A new repository on each call, while the save record stays with the fixture and outlives it.
  tu::StartTutorialRepository repository() { return tu::StartTutorialRepository(saveData, assets, AppTime::make(0)); }

  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  vavuzav::common::data::save::LoadedData saveData;
};

TEST_F(StartTutorialRepositoryTest, EachStepLeadsWithItsOwnPositionAndAnEmptyBackStack) {
  // Must be set before step 7 is resolved, whose expected scene carries this 2002.
  saveData.tutorialGachaCharacterId = Some(vavuzav::master::generated::CharacterId{2002});
  const auto r = repository();
  // Wraps a scene entered directly; the battle case spells out the loading form by itself.
  const auto scene = [](sc::SceneKind k) { return sc::ChangeSceneOrLoading(sc::ChangeSceneOrLoading::Scene{std::move(k)}); };
  // The expected story scenario holds the quest's id, 2, and the step's position, 5, side by side.
  // As they differ, a route that mixed them up would fail.
  vavuzav::scene::storyQuest::ScenarioSourceKind::StoryQuest story;
  story.p0 = vavuzav::common::data::quest::id::SingleQuestIdKind::Tutorial{{2}};
  using Source = vavuzav::common::data::quest::transition::QuestSceneTransitionSource;
  story.p1 = Source(Source::Tutorial{full(5)});
  story.p2 = true;
  // `player` says whether the route must bring a scripted player; of the rows listed, 3 alone
  // names one. Rows 8 and 10 have tests of their own below.
  const struct {
    lang::Int index;
    sc::ChangeSceneOrLoading next;
    bool player;
  } cases[] = {
      {1, scene(sc::SceneKind::TutorialTitleMovie{full(1)}), false},
      {2, scene(sc::SceneKind::TutorialLightBallMovie{full(2)}), false},
      {3, sc::ChangeSceneOrLoading::Loading{sc::LoadingTaskKind(sc::LoadingTaskKind::TutorialBattleStart{{1}, full(3), {}})},
       true},
      {4, scene(sc::SceneKind::PlayerNameInput{full(4)}), false},
      {5, scene(sc::SceneKind::StoryQuest{vavuzav::scene::storyQuest::ScenarioSourceKind(story)}), false},
      {6, scene(sc::SceneKind::TutorialGachaFocus{full(6)}), false},
      {7, scene(sc::SceneKind::TutorialGachaResult{full(7), {2002}}), false},
      {9, scene(sc::SceneKind::ShortPrologue{full(9)}), false},
  };
  for (const auto& c : cases) {
    const auto route = r.resolveRoute(full(c.index));
    // The route is unwrapped in the next lines, so a missing one has to stop the test here.
    ASSERT_TRUE(route.isSome()) << c.index;
    EXPECT_EQ(*route.get().nextKind, c.next) << c.index;
    EXPECT_TRUE(route.get().backKind->is<sc::ChangeSceneBackKind::Empty>()) << c.index;
    EXPECT_EQ(route.get().overwritePlayer.isSome(), c.player) << c.index;
  }
  // Checks whose player it is and not merely that there is one: the name comes from row 1 of the
  // player table.
  EXPECT_EQ(r.resolveRoute(full(3)).get().overwritePlayer.get()->userInfo.name, "Guide");
  // The shortened table is a route of its own.
  EXPECT_EQ(*r.resolveRoute(shortened(1)).get().nextKind, scene(sc::SceneKind::PlayerNameInput{shortened(1)}));
}

TEST_F(StartTutorialRepositoryTest, PresentHandsOverToTheEndWithoutThePlayer) {
  const auto route = repository().resolveRoute(full(8));
  ASSERT_TRUE(route.isSome());
  EXPECT_TRUE(route.get().overwritePlayer.isSome());
  // Unpacks the route layer by layer: the scene, its join movie, and the movie's general kind,
  // where `p0` lists the joining characters and `p2` is a route of its own, nested in the movie.
  const auto& movie = route.get().nextKind->as<sc::ChangeSceneOrLoading::Scene>().value->as<sc::SceneKind::CharacterGetJoinMovie>();
  const auto& general = movie.value->as<vavuzav::scene::characterGet::CharacterGetKind::General>();
  // Guards the reads of `p0[0]` below, which need at least one element.
  ASSERT_EQ(general.p0.size(), 1u);
  EXPECT_EQ(general.p0[0].characterId.value, 1001);
  EXPECT_EQ(general.p0[0].entryKind, vavuzav::common::data::character::joinMovie::JoinMovieKind::NewEntry);
  // The nested route still carries position 8, that of the present itself, and not 9.
  EXPECT_EQ(*general.p2->nextKind,
            sc::ChangeSceneOrLoading(
                sc::ChangeSceneOrLoading::Loading{sc::LoadingTaskKind(sc::LoadingTaskKind::TutorialEnd{full(8)})}));
  EXPECT_TRUE(general.p2->backKind->is<sc::ChangeSceneBackKind::Empty>());
  // The outer route has the scripted player, checked above; the nested one must not bring it along
  // again.
  EXPECT_TRUE(general.p2->overwritePlayer.isNone());
}

TEST_F(StartTutorialRepositoryTest, TheRouteEndsAtEndOrPastTheLastRow) {
  auto r = repository();
  // End names player 99, whom the tables lack: it is never built.
  EXPECT_TRUE(r.resolveRoute(full(10)).isNone());
  // Advancing adds one to the row number without asking whether that row exists: 10 becomes 11
  // although the table ends at 10.
  EXPECT_EQ(r.nextStep(full(10)), full(11));
  // The recorded state holds the new position, 11, so a restart takes up the route after End and
  // not at it.
  EXPECT_EQ(saveData.restoreState,
            vavuzav::common::data::save::restore::RestoreState(
                vavuzav::common::data::save::restore::RestoreState::Tutorial{Some(full(11))}));
  EXPECT_TRUE(r.resolveRoute(full(11)).isNone());
  // Stays in the shortened table: the result is `shortened(2)`, which ends the route although the
  // full table has a row 2.
  EXPECT_EQ(r.nextStep(shortened(1)), shortened(2));
  EXPECT_TRUE(r.resolveRoute(shortened(2)).isNone());
}

TEST_F(StartTutorialRepositoryTest, GachaWithoutADrawnCharacterFails) {
  // The save record is left as the fixture made it, with no drawn character, so step 7 has nobody
  // to show.
  const auto e = vztest::raised<ClientError>([&] { repository().resolveRoute(full(7)); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2605);
  EXPECT_EQ(e->messageText(), "无法获得教程扭蛋中抽取到的角色ID。本教程已完成或数据不正确。");
}

TEST_F(StartTutorialRepositoryTest, TrialSummaryStopsAfterTheFirstName) {
  const auto steps = repository().getTrialSummaryStep();
  // Rows 1 to 4: both movies, the battle and the name input. The Name step itself is still
  // included, and the six rows after it are left out.
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps.back().id.value, 4);
  EXPECT_TRUE(steps.back().kind.is<Step::Name>());
}

TEST_F(StartTutorialRepositoryTest, ShortPrologueAndGuideCharacter) {
  tu::ShortPrologueContentsValues text;
  text.kind = tu::ShortPrologueContentKind::Text{"line"};
  tu::ShortPrologueContentsValues movie;
  movie.kind = tu::ShortPrologueContentKind::Movie{"movie/a"};
  // The ids are put as 3 and then 1 so that table order can be told from sorted order in the check
  // of `getAllIds`.
  assets->putById<tu::ShortPrologueContentsTable>(
      std::vector<std::pair<lang::Int, tu::ShortPrologueContentsValues>>{{3, text}, {1, movie}});
  const tu::ShortPrologueContentRepository prologue(*assets);
  EXPECT_EQ(prologue.getAllIds(), (std::vector<lang::Int>{3, 1}));
  EXPECT_EQ(prologue.getContent(1), movie.kind);
  // Id 2 lies between the two ids present but has no row, and a missing row is an error rather
  // than an empty content.
  EXPECT_EQ(vztest::raised<ClientError>([&] { prologue.getContent(2); })->code(), 8601);

  const tu::TutorialLightJoinCharacterSource guide(assets);
  // Animation and timeline share one path, so the literal below needs checking for one of them
  // only.
  EXPECT_EQ(guide.getPixelArtAnimationPath(), guide.getPixelArtTimelinePath());
  EXPECT_EQ(guide.getPixelArtAnimationPath(), "character/light/pixelart/special");
  // Asking twice must give equal tables; the next line shows that the guide's table holds no
  // sounds.
  EXPECT_EQ(guide.get_soundTable(), guide.get_soundTable());
  EXPECT_EQ(guide.get_soundTable()->length(), 0);
  EXPECT_EQ(guide.get_name(), "tutorial_light_name");
  EXPECT_EQ(guide.getFullShotImagePath(), "character/light/ui/full_shot_1440_1920_0");
  // Gives the same image path as the plain getter, with the pivot and scale beside it.
  const auto shot = guide.getFullShotImagePathWithAttributeWithoutEvolution();
  EXPECT_EQ(shot.path, "character/light/ui/full_shot_1440_1920_0");
  EXPECT_EQ(shot.pivotX, 1000);
  EXPECT_EQ(shot.scale, 1);
}

}  // namespace
