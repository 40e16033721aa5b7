// Group resolution and the after-load dispatches: one group per listed
// kind, the caches each group needs, handlers added during a pass, the
// re-entry refusal and the running mark a throwing handler leaves; the
// gacha feature contents.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/Clock.hpp"
#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset {
namespace assetResolverDispatchTest {
namespace {

using G = AssetGroupKind;
using Paths = std::vector<std::string>;
using group::AssetGroup;
using group::AssetPathCollectionBuilder;

// Gives 0 when nothing was thrown and lets other exception types through. message is written only
// when one of the two errors is caught, so after a call that succeeds it still holds the text of
// the previous one.
lang::Int codeOf(const std::function<void()>& f, std::string* message = nullptr) {
  try {
    f();
  } catch (const error::ClientError& e) {
    if (message) *message = e.internalMessage().get();
    return e.code();
  } catch (const jp::tenu::util::TenuError& e) {
    if (message) *message = e.message();
    return e.code();
  }
  return 0;
}

class AssetResolverDispatchTest : public ::testing::Test {
 protected:
  // The order of these members matters: container is built from reader, so reader has to be
  // declared before it.
  std::shared_ptr<vztest::ResolverGlobalLogic> global = std::make_shared<vztest::ResolverGlobalLogic>();
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  logic::LogicAssetContainer container{reader, std::make_shared<lang::VirtualClock>()};

  // The builder is held by a shared pointer, so copies of a group share it. A handler added
  // through a local group is therefore found when a copy of that group is dispatched.
  static AssetGroup groupOf(const G& kind) { return {kind, std::make_shared<AssetPathCollectionBuilder>()}; }
  // Loads both phases' caches of the groups (their builders list nothing).
  void load(const std::vector<AssetGroup>& groups) {
    // Both phases are requested first and the reader is pumped last, which completes the reads of
    // both at once.
    container.addLeadingGroups(groups);
    container.addFollowingGroups(groups);
    reader->pumpAll();
  }
};

TEST_F(AssetResolverDispatchTest, ResolveGivesOneGroupPerKindEachWithItsOwnBuilder) {
  EXPECT_TRUE(AssetResolver::resolve({}, global).empty());
  // The same kind listed twice gives two groups; equal kinds are not merged.
  const auto groups = AssetResolver::resolve({G::News{}, G::News{}}, global);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_TRUE(groups[0].kind == G{G::News{}} && groups[1].kind == G{G::News{}});
  // With separate builders, a handler added to one group does not run for the other.
  EXPECT_NE(groups[0].builder, groups[1].builder);
}

TEST_F(AssetResolverDispatchTest, EveryListedGroupNeedsItsCacheOfThePhase) {
  const G html = G::Html{{"rich_text/a"}};
  std::string message;
  // Nothing was loaded into the container, so the first group listed already lacks its cache. The
  // message names the kind together with its parameter, here the path.
  EXPECT_EQ(codeOf([&] { AssetResolver::dispatchLeadingLogicAssetLoaded({groupOf(html)}, container); }, &message),
            AssetResolver::LEADING_CACHE_MISSING);
  EXPECT_EQ(message, "Html(rich_text/a)のLeadingLogicAssetCacheが見つかりませんでした");
  EXPECT_EQ(codeOf([&] { AssetResolver::dispatchFollowingLogicAssetLoaded({groupOf(G::Debug{})}, container); }, &message),
            AssetResolver::FOLLOWING_CACHE_MISSING);
  EXPECT_EQ(message, "DebugのFollowingLogicAssetCacheが見つかりませんでした");
  // Nothing listed, nothing needed.
  AssetResolver::dispatchLeadingLogicAssetLoaded({}, container);
}

TEST_F(AssetResolverDispatchTest, HandlersRunInOrderWithAddedOnesInTheSamePass) {
  auto a = groupOf(G::News{});
  auto twice = groupOf(G::Debug{});
  load({a, twice});
  std::vector<std::string> runs;
  // This handler adds another one while the pass is running. The new one goes to the end of the
  // same pass, so "a-added" comes after "a2" and not right after "a1".
  a.builder->leadingLogicLoadedDispatcher().add([&](logic::LeadingLogicAssetCache&) {
    runs.push_back("a1");
    a.builder->leadingLogicLoadedDispatcher().add([&](logic::LeadingLogicAssetCache&) { runs.push_back("a-added"); });
  });
  a.builder->leadingLogicLoadedDispatcher().add([&](logic::LeadingLogicAssetCache&) { runs.push_back("a2"); });
  // Holds the address of the cache given to each of the two runs; the index n++ % 2 fills slot 0
  // and then slot 1.
  const logic::LeadingLogicAssetCache* seen[2] = {nullptr, nullptr};
  int n = 0;
  twice.builder->leadingLogicLoadedDispatcher().add([&](logic::LeadingLogicAssetCache& c) {
    runs.push_back("d");
    seen[n++ % 2] = &c;
  });
  // The second group listed twice: dispatched twice with the one cache.
  AssetResolver::dispatchLeadingLogicAssetLoaded({a, twice, twice}, container);
  EXPECT_EQ(runs, (Paths{"a1", "a2", "a-added", "d", "d"}));
  // The two "d" entries above prove that both slots were filled; two null pointers would compare
  // equal as well.
  EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(AssetResolverDispatchTest, ADispatchInsideARunningOneIsRefusedAndAThrowLeavesItRunning) {
  auto a = groupOf(G::News{});
  load({a});
  lang::Int inner = 0;
  std::string refusal;
  int runs = 0;
  a.builder->followingLogicLoadedDispatcher().add([&](logic::FollowingLogicAssetCache&) {
    ++runs;
    // codeOf catches the refusal inside the handler, so the outer dispatch ends normally and
    // clears its running mark.
    inner = codeOf([&] { AssetResolver::dispatchFollowingLogicAssetLoaded({a}, container); }, &refusal);
  });
  AssetResolver::dispatchFollowingLogicAssetLoaded({a}, container);
  EXPECT_EQ(inner, 1002);
  EXPECT_EQ(refusal, "イベントの実行が再帰しています");
  // Returned normally: the next dispatch runs.
  AssetResolver::dispatchFollowingLogicAssetLoaded({a}, container);
  // The handler stays registered and ran once for each outer dispatch. The refused inner one did
  // not run it, or the count would be higher.
  EXPECT_EQ(runs, 2);

  auto b = groupOf(G::Debug{});
  load({b});
  b.builder->leadingLogicLoadedDispatcher().add([](logic::LeadingLogicAssetCache&) { throw std::runtime_error("x"); });
  EXPECT_THROW(AssetResolver::dispatchLeadingLogicAssetLoaded({b}, container), std::runtime_error);
  // The exception left the first dispatch marked as running, so this builder now refuses its
  // leading phase with 1002, the same code as for a real re-entry.
  EXPECT_EQ(codeOf([&] { AssetResolver::dispatchLeadingLogicAssetLoaded({b}, container); }), 1002);
  // The other phase is not marked.
  AssetResolver::dispatchFollowingLogicAssetLoaded({b}, container);
}

TEST_F(AssetResolverDispatchTest, GachaFeatureMovieSheetSitsBesideTheMovie) {
  namespace K = common::data::gacha::GachaFeatureContentAssetKind_;
  using Kind = common::data::gacha::GachaFeatureContentAssetKind;
  struct Case {
    std::string movie;
    std::string sheet;
  };
  // The last segment is replaced by "sprite_sheet" when a folder stands before it. A path with no
  // slash, or with its only slash at the start, has no such folder and is used as the sheet
  // unchanged.
  for (const Case& c : {Case{"gacha/feature/movie", "gacha/feature/sprite_sheet"}, Case{"movie", "movie"},
                        Case{"/movie", "/movie"}}) {
    auto b = AssetResolver::getGachaFeatureBuilder(global, Kind{K::Movie{{c.movie}}});
    EXPECT_EQ(b->movie().toArray(), (Paths{c.movie}));
    EXPECT_EQ(b->spriteSheet().toArray(), (Paths{c.sheet})) << c.movie;
  }
  // An image feature lists its path as an image and brings in no movie.
  auto image = AssetResolver::getGachaFeatureBuilder(global, Kind{K::Image{{"gacha/feature/banner"}}});
  EXPECT_EQ(image->image().toArray(), (Paths{"gacha/feature/banner"}));
  EXPECT_TRUE(image->movie().isEmpty());
}

}  // namespace
}  // namespace assetResolverDispatchTest
}  // namespace vavuzav::asset
