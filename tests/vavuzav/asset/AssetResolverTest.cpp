// The contents of the start, resident and menu groups: the literal rows,
// the fixed collections, the errors of their own and the scene path
// builders that need no game tables beyond the sound tables.
#include "vavuzav/asset/AssetResolver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/builder/GachaMovieAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/GlobalAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/LoadingAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/StoryQuestAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/scene/title/TitleImageProvider.hpp"

namespace vavuzav::asset {
namespace assetResolverTest {
namespace {

using G = AssetGroupKind;
using Paths = std::vector<std::string>;
using group::AssetPathCollectionBuilder;

// Keeps the set's own order, so comparing with a literal list checks order and duplicates as well
// as content.
Paths list(const AssetPathCollectionBuilder::PathSet& set) { return set.toArray(); }

class AssetResolverTest : public ::testing::Test {
 protected:
  std::shared_ptr<vztest::ResolverGlobalLogic> global = std::make_shared<vztest::ResolverGlobalLogic>();
  // Each builder shares the fixture's global, so a test puts its rows and its time there first and
  // calls this afterwards.
  AssetResolver::Builder build(const G& kind) { return AssetResolver::getBuilder(kind, global); }
};

// Goes through all four build calls for kinds that list nothing. Such a group still returns whole
// output objects with empty lists, except that intermediateDownloadFileLists is tested for being
// unset instead of for being empty. The printed index tells which kind of the loop failed.
TEST_F(AssetResolverTest, EmptyRowsGiveFourEmptyOutputs) {
  for (const G& kind : {G{G::FeatureBanner{}}, G{G::SpecialFeatureBanner{}}, G{G::PracticeQuestSelect{}},
                        G{G::ChallengeDungeonEventQuestSelect{}}, G{G::Shop{}}}) {
    auto b = build(kind);
    const auto leading = b->buildForLeadingLogic();
    EXPECT_TRUE(leading.master.empty() && leading.terrain.empty() && leading.action.empty() &&
                leading.actionWithoutView.empty() && !leading.intermediateDownloadFileLists)
        << kind.index();
    const auto following = b->buildForFollowingLogic();
    EXPECT_TRUE(following.ui.empty() && following.movie.empty() && following.timeline.empty() &&
                following.gachaConfig.empty() && following.battleReplayLog.empty() && following.battleBallLog.empty())
        << kind.index();
    const auto view = b->buildForView();
    EXPECT_TRUE(view.image.empty() && view.html.empty() && view.css.empty() && view.bitmapFont.empty() &&
                view.spriteSheet.empty() && view.animationLayout.empty() && view.characters.isEmpty() &&
                view.packingImage.empty() && view.packingSpriteSheet.empty())
        << kind.index();
    const auto sound = b->buildForSound();
    EXPECT_TRUE(sound.soundEffect.empty() && sound.bgm.empty()) << kind.index();
  }
}

// Whole lists are compared, so a row that is missing, added, doubled or moved fails. A group's
// paths need not lie in its own scene folder: expod also takes the ability_board sprite sheet and
// a movie from general.
TEST_F(AssetResolverTest, LiteralRowsKeepTheirOrderAndEachPathOnce) {
  auto expod = build(G::Expod{});
  EXPECT_EQ(list(expod->spriteSheet()), (Paths{"scene/expod/sprite_sheet", "scene/ability_board/sprite_sheet"}));
  EXPECT_EQ(list(expod->movie()), (Paths{"scene/general/animation/level_up"}));
  EXPECT_EQ(list(expod->soundEffect()), (Paths{"sound_effect/result/se_level_up", "sound_effect/result/se_level_max"}));
  auto party = build(G::PartySelect{});
  EXPECT_EQ(list(party->bgm()), (Paths{"bgm/common/general_purpose_quest_select"}));
  auto toast = build(G::Toast{});
  EXPECT_EQ(list(toast->ui()), (Paths{"scene/common_ui/toast_mission_complete"}));
}

TEST_F(AssetResolverTest, GeneralUiListsEachPathOnceAndNoEndedGachaTables) {
  // The row's bounds are 0 and 1'000 and the clock is put at 5'000, so the gacha is over by 4'000
  // when the builder is made.
  vztest::putGachaRows(*global->assets, {{1, vztest::gachaRow(0, 1'000, vztest::characterPrize(false))}});
  global->now = common::time::AppTime::make(5'000);
  auto b = build(G::GeneralUi{});
  const Paths ui = list(b->ui());
  // Counting covers the whole list and index 15 pins the sixteenth place: a second listing would
  // raise the count to 2, a row slipped in ahead would shift the index.
  EXPECT_EQ(std::count(ui.begin(), ui.end(), "scene/common_ui_bundled/panel"), 1);
  EXPECT_EQ(ui[15], "scene/common_ui_bundled/panel");
  EXPECT_EQ(ui.back(), "scene/event_top/event_top_background");
  // The one gacha ended before now: no odds table or note page.
  EXPECT_TRUE(b->master().empty());
  EXPECT_TRUE(b->html().toArray() == (Paths{"rich_text/settlement", "rich_text/transaction_law_android"}));
}

TEST_F(AssetResolverTest, EvolutionBelowLevelOneFailsWithTheLevelBefore) {
  // The level before is exact: the lowest level does not wrap to the highest.
  const std::pair<lang::Int, std::string> cases[] = {
      {0, "-1"}, {-1, "-2"}, {-2147483648, "-2147483649"}};
  // The level before is given as text because -2147483648 - 1 = -2147483649 does not fit in 32
  // bits. Level 0 is refused as well, since it is the level before, here -1, that must not be
  // negative.
  for (const auto& [level, before] : cases) {
    try {
      // Making the builder is enough to raise the error; no path method has to be called. Without
      // the failure reported next, a build that throws nothing would pass unnoticed.
      build(G::Evolution{{1}, {level}});
      ADD_FAILURE() << "no error for level " << level;
    } catch (const error::ClientError& e) {
      EXPECT_EQ(e.code(), AssetResolver::EVOLUTION_LEVEL_BELOW_ZERO);
      EXPECT_EQ(e.internalMessage().get(), "角色进化等级必须在0以上 value:" + before);
    }
  }
}

TEST_F(AssetResolverTest, FixedCollectionsOfTheStartScreens) {
  auto title = AssetResolver::getTitlePathCollection();
  EXPECT_EQ(list(title->bgm()), (Paths{"bgm/common/vantorel_title", "bgm/common/silent"}));
  ASSERT_EQ(title->master().size(), 1u);
  // Key and file differ: the table is filed under ui_string while its content comes from
  // ui_string_bundled.
  EXPECT_EQ(title->master()[0].key, "/string/ui_string");
  EXPECT_EQ(title->master()[0].filePaths, (Paths{"/string/ui_string_bundled"}));
  const Paths titleMovies{"scene/title_bundled/key_visual/key_visual", "scene/title_bundled/logo/logo",
                          "scene/title_bundled/logo/touch_to_start"};
  EXPECT_EQ(list(title->movie()), titleMovies);
  const Paths timelines = list(title->timeline());
  // Asserted before the offset of 4 below, which needs that many entries. Of the seven, the last 7
  // - 4 = 3 must be the title movies in the same order.
  ASSERT_EQ(timelines.size(), 7u);
  EXPECT_EQ(timelines[0], "scene/general/animation/effect_touch");
  EXPECT_EQ(Paths(timelines.begin() + 4, timelines.end()), titleMovies);
  auto minigame = AssetResolver::getAssetLoadMinigamePathCollection();
  EXPECT_EQ(list(minigame->bgm()), (Paths{"bgm/common/vantorel_title"}));
  EXPECT_EQ(list(minigame->terrain()), (Paths{"battle/terrain/bundled/loading_minigame"}));
  EXPECT_EQ(list(minigame->timeline()), (Paths{"scene/minigame_bundled/explosion"}));
  auto takeOver = AssetResolver::getAssetLoadTakeOverPathCollection();
  EXPECT_EQ(list(takeOver->ui()).size(), 4u);
  auto extra = AssetResolver::getExtraBundlePathCollection();
  EXPECT_EQ(list(extra->bitmapFont()).size(), 9u);
  EXPECT_EQ(list(extra->image()), scene::title::TitleImageProvider::SEPARATED_IMAGE_PATH());
  // The rows 1 and 2 are these collections.
  EXPECT_EQ(list(build(G::Title{})->bgm()), list(title->bgm()));
  // The builder for a kind and the static getter must agree; one list stands for each pair, bgm
  // for the title and ui for the minigame.
  EXPECT_EQ(list(build(G::AssetLoadMinigame{})->ui()), list(minigame->ui()));
}

}  // namespace
}  // namespace assetResolverTest
}  // namespace vavuzav::asset
