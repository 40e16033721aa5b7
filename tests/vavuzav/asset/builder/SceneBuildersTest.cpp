// The scene path builders that read the catalogue and the sound tables:
// the loading and global groups' master records and handlers, the story's
// movie sheet and the draw movies' layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/builder/GachaMovieAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/GlobalAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/LoadingAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/StoryQuestAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/TownAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"
#include "vavuzav/common/data/town/TownContentTable.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vavuzav::asset::builder {
namespace {

using Paths = std::vector<std::string>;
using ::vavuzav::master::generated::MasterSummary;
namespace gen = ::vavuzav::master::generated;

// Flattens a path set into a vector, so that a comparison checks the order of the paths as well as
// their presence.
Paths list(const group::AssetPathCollectionBuilder::PathSet& set) { return set.toArray(); }

// A sound effect and a BGM row of each loading number given.
void putSounds(vztest::AbilityAssets& assets, const std::vector<int>& loadings) {
  // The path of each row carries its loading number, so an expected path tells which row was
  // picked: 2 gives se/2 and bgm/2.
  std::vector<std::pair<std::vector<std::string>, gen::SoundEffectAssetValues>> se;
  std::vector<std::pair<std::vector<std::string>, gen::BgmAssetValues>> bgm;
  for (int n : loadings) {
    // Value-initialised, so the fields other than the loading number hold their zero or default
    // values.
    gen::SoundEffectAssetValues s{};
    s.loading = n;
    se.push_back({{"se/" + std::to_string(n)}, s});
    gen::BgmAssetValues b{};
    b.loading = n;
    bgm.push_back({{"bgm/" + std::to_string(n)}, b});
  }
  // The key column is marked with a hash sign, and the remaining names head the value cells. The
  // BGM table below needs only the loading number besides its key.
  vztest::putTable<gen::SoundEffectAssetTable>(
      assets,
      vztest::csvSource<gen::SoundEffectAssetValues>({"#path", "volume", "start_second", "priority", "loading"}, se));
  vztest::putTable<gen::BgmAssetTable>(assets, vztest::csvSource<gen::BgmAssetValues>({"#path", "loading"}, bgm));
}

// Gives each test its own global logic and sound rows, so tables put by one test are not seen by
// another.
class SceneBuildersTest : public ::testing::Test {
 protected:
  // The members declared below are already initialised when this body runs. The three loading
  // numbers serve different builders: 0 the loading group, 2 the global group and 3 the draw
  // movies. Having all three present shows that each builder picks its own row and leaves the
  // others.
  SceneBuildersTest() { putSounds(*global->assets, {0, 2, 3}); }
  // Runs the handlers a builder has booked for the leading phase, without loading files. The cache
  // is created with no paths, so the rows the tests expect come from the tables put into the
  // global logic. Lists filled by a handler stay empty until this is called.
  void dispatchLeading(group::AssetPathCollectionBuilder& b) {
    auto cache = logic::LeadingLogicAssetCache::create(reader, {}, {}, cacheAssets, clock);
    b.leadingLogicLoadedDispatcher().execute(*cache);
  }
  std::shared_ptr<vztest::ResolverGlobalLogic> global = std::make_shared<vztest::ResolverGlobalLogic>();
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  vztest::logic::CacheAssets cacheAssets;
};

TEST_F(SceneBuildersTest, LoadingGroupReadsThePackagedTablesAndItsInterfaceOnceLoaded) {
  LoadingAssetPathCollectionBuilder b(global);
  // Must stop the test on a mismatch, because the loop below advances a catalogue iterator once
  // for each record and would otherwise run past its end.
  ASSERT_EQ(b.master().size(), MasterSummary::bundledPaths().size());
  auto entry = MasterSummary::bundledPaths().begin();
  for (const auto& record : b.master()) {
    // Under the main key, from the packaged file alone, in class order.
    EXPECT_EQ(record.key, MasterSummary::paths().at(entry->first).value.path);
    // A list of exactly one path: the packaged file stands alone, with no main file beside it.
    EXPECT_EQ(record.filePaths, (Paths{entry->second.value.path}));
    ++entry;
  }
  // Checked before the handlers run, to show that the touch effects below are added by them and
  // not by the constructor.
  EXPECT_TRUE(b.timeline().isEmpty());
  dispatchLeading(b);
  // Of the rows with loading numbers 0, 2 and 3, only the first belongs to this group.
  EXPECT_EQ(list(b.bgm()), (Paths{"bgm/0"}));
  EXPECT_EQ(list(b.soundEffect()), (Paths{"se/0"}));
  const Paths touches{"scene/general/animation/effect_touch", "scene/general/animation/effect_long_touch",
                      "scene/general/animation/effect_touch_particle", "scene/general/animation/effect_drag_particle"};
  // The same four paths are expected as timelines and as layouts, so an effect added to one list
  // has to be added to the other.
  EXPECT_EQ(list(b.timeline()), touches);
  EXPECT_EQ(list(b.animationLayout()), touches);
  EXPECT_EQ(list(b.spriteSheet()), (Paths{"scene/general/sprite_sheet_minimal", "scene/title_bundled_extend/sprite_sheet"}));
  EXPECT_EQ(list(b.ui()).size(), 6u);
  EXPECT_EQ(list(b.css()), (Paths{"rich_text/style_bundled"}));
}

// Compares two builders that differ only in the flag. Both keep a record for every catalogue table
// under the same key; what changes is which files each record reads.
TEST_F(SceneBuildersTest, GlobalGroupReadsOnlyThePackageBeforeTheTutorialDownload) {
  GlobalAssetPathCollectionBuilder before(global, true);
  GlobalAssetPathCollectionBuilder after(global, false);
  ASSERT_EQ(before.master().size(), MasterSummary::paths().size());
  bool sawUnpackaged = false;
  for (std::size_t i = 0; i < before.master().size(); ++i) {
    const auto& early = before.master()[i];
    const auto& late = after.master()[i];
    EXPECT_EQ(early.key, late.key);
    // Needed before the first path is read and before the range that starts one past it is formed.
    ASSERT_FALSE(late.filePaths.empty());
    EXPECT_EQ(late.filePaths[0], late.key);
    // The later list is the main file followed by the early list. A late record of main and
    // package gives an early one of package alone, and a late record of main alone gives an empty
    // early one.
    EXPECT_EQ(Paths(late.filePaths.begin() + 1, late.filePaths.end()), early.filePaths);
    sawUnpackaged = sawUnpackaged || early.filePaths.empty();
  }
  // At least one table has no packaged file, so the loop has also covered records that stay in the
  // early list with nothing to read.
  EXPECT_TRUE(sawUnpackaged);
  dispatchLeading(after);
  EXPECT_EQ(list(after.bgm()), (Paths{"bgm/2"}));
  EXPECT_EQ(list(after.bitmapFont()).size(), 9u);
  EXPECT_EQ(list(after.ui()).size(), 9u);
  EXPECT_EQ(list(after.spriteSheet()),
            (Paths{"scene/general/sprite_sheet", "scene/quest_result/sprite_sheet", "character_pedestal/sprite_sheet"}));
}

TEST_F(SceneBuildersTest, StoryMovieSheetReplacesEveryMovieSegment) {
  ::vavuzav::master::runtime::scenario::MasterScenarioPath path;
  path.value.value.path = "/scenario/main/chapter_1";
  auto source = std::make_shared<common::data::quest::story::ScenarioCommandSource>(path, global->assets);
  StoryQuestAssetPathCollectionBuilder withMovie(source, lang::Some(std::string("story/movie/a/movie_x")), lang::None);
  // Both the directory and the file name change: movie becomes sprite_sheet in each, while the
  // middle directory a and the suffix x are kept.
  EXPECT_EQ(withMovie.movieSpriteSheetPath(), lang::Some(std::string("story/sprite_sheet/a/sprite_sheet_x")));
  // The scenario's table loads with the leading assets.
  ASSERT_FALSE(withMovie.master().empty());
  // Only the third argument is given here, and its path also contains the movie directory, yet it
  // yields no sheet.
  StoryQuestAssetPathCollectionBuilder scaleOnly(source, lang::None, lang::Some(std::string("story/movie/ui")));
  EXPECT_TRUE(scaleOnly.movieSpriteSheetPath().isNone());
}

// The second argument selects the entry: true for a single draw, false for ten.
TEST_F(SceneBuildersTest, DrawMoviesListTheEntryOfTheirDrawCount) {
  GachaMovieAssetPathCollectionBuilder single(lang::None, true, global);
  GachaMovieAssetPathCollectionBuilder ten(lang::None, false, global);
  const Paths layouts = list(single.animationLayout());
  EXPECT_EQ(layouts, (Paths{"scene/gacha_movie/gacha_log", "scene/gacha_movie/gacha_log_pick",
                            "scene/gacha_movie/entry_movie_once"}));
  const Paths tens = list(ten.animationLayout());
  // Two log layouts and ten numbered entries make 12. The test stops here on a shorter list, since
  // the last index read below is 11.
  ASSERT_EQ(tens.size(), 12u);
  EXPECT_EQ(tens[2], "scene/gacha_movie/entry_movie_ten_0");
  EXPECT_EQ(tens[11], "scene/gacha_movie/entry_movie_ten_9");
  EXPECT_EQ(std::count(tens.begin(), tens.end(), "scene/gacha_movie/entry_movie_once"), 0);
  // Without a gacha: the fixed layouts, the UI and the booking alone.
  EXPECT_TRUE(single.master().empty() && single.gachaConfig().isEmpty());
  EXPECT_EQ(list(single.ui()), (Paths{"scene/gacha_movie/gacha_ball_movie"}));
  // The BGM row is found only by the booked handler, so the list is read after this call.
  dispatchLeading(single);
  EXPECT_EQ(list(single.bgm()), (Paths{"bgm/3"}));
}

TEST_F(SceneBuildersTest, TownGroupListsItsContentOnceLoaded) {
  namespace town = common::data::town;
  town::TownContentValues plain;
  plain.kind = town::TownContentKind::Normal{};
  plain.background_image = "town/bg/day";
  plain.background_blured_image = "town/bg/day_blur";
  plain.bgm = "bgm/town/day";
  // Copied from the plain town, so the mask and the particle are the only differences, and
  // whatever the second builder lists beyond the first comes from them.
  town::TownContentValues snowy = plain;
  snowy.mask_image = lang::Some(std::string("town/mask/day"));
  town::TownContentParticle particle{};
  particle.animation = "town/particle/snow/snow";
  snowy.particle = lang::Some(particle);
  // The ids 1 and 2 are the ones passed to the two builders below.
  global->townAssets->putById<town::TownContentTable>(
      std::vector<std::pair<lang::Int, town::TownContentValues>>{{1, plain}, {2, snowy}});

  TownAssetPathCollectionBuilder day(global, 1);
  // The constructor alone lists no image; the content row is turned into paths when the leading
  // handlers run.
  EXPECT_TRUE(day.image().isEmpty());
  dispatchLeading(day);
  EXPECT_EQ(list(day.image()), (Paths{"town/bg/day", "town/bg/day_blur"}));
  EXPECT_EQ(list(day.bgm()), (Paths{"bgm/town/day"}));
  // A town without a particle brings neither a layout nor a sheet.
  EXPECT_TRUE(day.spriteSheet().isEmpty() && day.animationLayout().isEmpty());

  TownAssetPathCollectionBuilder snow(global, 2);
  dispatchLeading(snow);
  EXPECT_EQ(list(snow.image()), (Paths{"town/bg/day", "town/bg/day_blur", "town/mask/day"}));
  EXPECT_EQ(list(snow.animationLayout()), (Paths{"town/particle/snow/snow"}));
  // The sheet is the particle's path with its last segment replaced: town/particle/snow/snow gives
  // town/particle/snow/sprite_sheet.
  EXPECT_EQ(list(snow.spriteSheet()), (Paths{"town/particle/snow/sprite_sheet"}));
}

}  // namespace
}  // namespace vavuzav::asset::builder
