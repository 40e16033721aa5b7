/*
 * Checks how the builder gathers asset paths and splits them into collections for the view,
 * leading logic, following logic and sound. Paths are added directly, or by handlers that run when
 * a logic cache is passed to the leading or following dispatcher, so sounds taken from master
 * tables or timelines appear only after that dispatch. The fixtures supply in-memory tables and
 * caches for this. The last test follows a dynamic texture past the builder's own lifetime,
 * stepping the shared Delay by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace {

using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::asset::logic::FollowingLogicAssetCache;
using vavuzav::asset::logic::LeadingLogicAssetCache;
using vavuzav::asset::view::BattleDynamicTextureKind;
using Paths = std::vector<std::string>;
namespace gen = vavuzav::master::generated;

// The sound tables: rows of loading numbers 2 and 3 in table order.
void putSoundTables(vztest::AbilityAssets& assets) {
  gen::SoundEffectAssetValues se{};
  std::vector<std::pair<std::vector<std::string>, gen::SoundEffectAssetValues>> seRows;
  for (const auto& [path, loading] : std::vector<std::pair<std::string, int>>{{"se/b", 3}, {"se/a", 2}, {"se/c", 3}}) {
    // One record is reused for all rows: push_back copies it, so rows differ only in path and
    // loading while the other values stay zero.
    se.loading = loading;
    seRows.push_back({{path}, se});
  }
  vztest::putTable<gen::SoundEffectAssetTable>(
      assets, vztest::csvSource<gen::SoundEffectAssetValues>({"#path", "volume", "start_second", "priority", "loading"},
                                                             seRows));
  gen::BgmAssetValues bgm{};
  std::vector<std::pair<std::vector<std::string>, gen::BgmAssetValues>> bgmRows;
  // The two tracks have different loading numbers, so a booking of 3 and one of 4 can be told
  // apart by the track each brings.
  for (const auto& [path, loading] : std::vector<std::pair<std::string, int>>{{"bgm/z", 3}, {"bgm/y", 4}}) {
    bgm.loading = loading;
    bgmRows.push_back({{path}, bgm});
  }
  vztest::putTable<gen::BgmAssetTable>(assets, vztest::csvSource<gen::BgmAssetValues>({"#path", "loading"}, bgmRows));
}

// The group's logic caches, made over memory files.
struct Caches {
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  vztest::logic::CacheAssets assets;
  std::shared_ptr<LeadingLogicAssetCache> leading() {
    return LeadingLogicAssetCache::create(reader, {}, {}, assets, clock);
  }
  // Pumps the reader before returning, so the timelines are loaded when the caller gets the cache.
  // The caller must therefore put its files into reader->data first.
  std::shared_ptr<FollowingLogicAssetCache> following(const Paths& timelines) {
    vavuzav::asset::logic::FollowingLogicAssetPaths p;
    p.timeline = timelines;
    auto cache = FollowingLogicAssetCache::create(reader, p, {}, clock);
    reader->pumpAll();
    return cache;
  }
};

// One entry of a timeline's "sounds" array. The path goes into the JSON unescaped, so it must hold
// no quotes or backslashes.
std::string sound(const std::string& path) {
  return R"({"path":")" + path + R"(","begin":1,"end":-1,"loop":0,"volume":1})";
}

// Repeated paths are dropped and the first place counts: img/b, img/a, img/b gives img/b, img/a,
// an order that sorting would not produce.
TEST(AssetPathCollectionBuilder, SetsKeepAPathOnceAtItsFirstPlace) {
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  b->addImages({"img/b", "img/a", "img/b"});
  b->addSpriteSheets({"s/1", "s/1"});
  b->addUis({"ui/x", "ui/y", "ui/x"});
  b->addSoundEffects({"se/1", "se/1"});
  b->addBgm("bgm/1");
  b->addBgm("bgm/1");
  b->html().addAll(Paths{"h/1", "h/1"});
  b->timeline().add("tl/1");
  b->terrain().add("t/1");
  b->terrain().add("t/1");
  const auto view = b->buildForView();
  EXPECT_EQ(view.image, (Paths{"img/b", "img/a"}));
  // One addition feeds two lists: an image is listed for loading and for packing, and sprite
  // sheets do the same below.
  EXPECT_EQ(view.packingImage, view.image);
  EXPECT_EQ(view.spriteSheet, Paths{"s/1"});
  EXPECT_EQ(view.packingSpriteSheet, Paths{"s/1"});
  EXPECT_EQ(view.html, Paths{"h/1"});
  EXPECT_EQ(b->buildForFollowingLogic().ui, (Paths{"ui/x", "ui/y"}));
  EXPECT_EQ(b->buildForLeadingLogic().terrain, Paths{"t/1"});
  const auto sounds = b->buildForSound();
  EXPECT_EQ(sounds.soundEffect, Paths{"se/1"});
  EXPECT_EQ(sounds.bgm, Paths{"bgm/1"});
}

// The sheet path is the layout path with its last segment replaced by the name of its folder:
// character_x/a/b gives character_x/a/a. A pixelart folder takes sprite_sheet instead. The
// "character_x" case shows that the gate accepts more than the exact folder "character", while
// battle/common, scene and quest paths get no sheet.
TEST(AssetPathCollectionBuilder, AnimationLayoutsDeriveTheirSheetBehindTheGate) {
  struct Case {
    const char* layout;
    const char* sheet;  // "" for none
  } cases[] = {
      {"character/merchant/pixelart/pixelart", "character/merchant/pixelart/sprite_sheet"},
      {"battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge",
       "battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge"},
      {"character_x/a/b", "character_x/a/a"},
      {"battle/common/layer1/cutin_action_skill_me_single", ""},
      {"scene/general/animation/loading_indicator", ""},
      {"quest/a/b", ""},
  };
  for (const Case& c : cases) {
    auto b = std::make_shared<AssetPathCollectionBuilder>();
    b->addAnimationLayout(c.layout);
    const auto view = b->buildForView();
    // The layout is streamed into the failure message because all cases share these lines.
    EXPECT_EQ(view.spriteSheet, std::string(c.sheet).empty() ? Paths{} : Paths{c.sheet}) << c.layout;
    EXPECT_EQ(view.packingSpriteSheet, view.spriteSheet) << c.layout;
    EXPECT_EQ(view.animationLayout, Paths{c.layout});
    // The layout path is also booked as a timeline, whether or not it has a sheet.
    EXPECT_EQ(b->buildForFollowingLogic().timeline, Paths{c.layout});
  }
}

TEST(AssetPathCollectionBuilder, AProgramWantedWithItsViewKeepsItInEitherOrder) {
  for (const bool viewFirst : {true, false}) {
    auto b = std::make_shared<AssetPathCollectionBuilder>();
    // A true second argument asks for the program without its view. With viewFirst the two calls
    // pass false then true, otherwise true then false; both orders must leave p:1 in action alone.
    b->addActionDslDetail("p:1", !viewFirst);
    b->addActionDslDetail("p:1", viewFirst);
    b->addActionDslDetail("q:1", true);
    const auto leading = b->buildForLeadingLogic();
    EXPECT_EQ(leading.action, Paths{"p:1"});
    // q:1 was only ever asked for without its view, so it stays in this list; p:1 must be absent
    // from it.
    EXPECT_EQ(leading.actionWithoutView, Paths{"q:1"});
    // The loader's recorder adds to the builder.
    leading.addActionDslHandler("r:2", false);
    // The recorded path is read back from the builder, since the leading collection was built
    // before r:2 was added.
    EXPECT_EQ(b->action().toArray(), (Paths{"p:1", "r:2"}));
  }
}

TEST(AssetPathCollectionBuilder, CharactersAndFileLists) {
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  // Without any addition the lists are unset, which is distinct from an empty list.
  EXPECT_FALSE(b->buildForLeadingLogic().intermediateDownloadFileLists.has_value());
  b->addCharacter("character/a/ui/full", "100", 1, "bilinear");
  b->addCharacter("character/a/ui/full", "060", 0.6, "bilinear");
  b->addCharacter("character/b/ui/full", "100", 1, "bilinear");
  b->addCharacter("character/a/ui/full", "100", 1, "trilinear");
  const auto view = b->buildForView();
  // The key is the size text, a slash and the path, so the four calls leave three entries: the
  // same character at "100" and "060" counts as two.
  EXPECT_EQ(view.characters.keys(), (Paths{"100/character/a/ui/full", "060/character/a/ui/full", "100/character/b/ui/full"}));
  // The fourth call repeats the first key with another smoothing. The later value wins, while the
  // key keeps its first place in the order above.
  EXPECT_EQ(view.characters.get("100/character/a/ui/full").smoothing, "trilinear");
  EXPECT_EQ(view.characters.get("060/character/a/ui/full").scale, 0.6);
  b->addIntermediateDownloadFileLists("character/a/voice/battle");
  b->addIntermediateDownloadFileLists("character/a/voice/battle");
  // Unlike the path sets, file lists keep duplicates: two equal additions give two entries.
  EXPECT_EQ(b->buildForLeadingLogic().intermediateDownloadFileLists,
            (Paths{"character/a/voice/battle", "character/a/voice/battle"}));
}

TEST(AssetPathCollectionBuilder, SoundsBookedFromTheMasterTablesByLoadingNumber) {
  vztest::AbilityAssets assets;
  putSoundTables(assets);
  Caches caches;
  auto leading = caches.leading();
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  // Booking only registers work for the leading dispatch; the tables are read when a loaded cache
  // is dispatched.
  b->bookSoundFromMaster(3, assets);
  // A booking made by a running handler runs in the same dispatch.
  b->leadingLogicLoadedDispatcher().add([&](LeadingLogicAssetCache&) { b->bookSoundFromMaster(4, assets); });
  EXPECT_TRUE(b->buildForSound().bgm.empty());
  // Taken before the dispatch and checked after it, to show that a built collection is a snapshot
  // that later additions do not reach.
  const auto before = b->buildForSound();
  b->leadingLogicLoadedDispatcher().execute(*leading);
  EXPECT_TRUE(before.soundEffect.empty());
  const auto sounds = b->buildForSound();
  // bgm/z comes from the booking of 3, and bgm/y from the booking of 4 that the handler made
  // during the dispatch. No sound effect has number 4, so only se/b and se/c follow, and se/a with
  // number 2 stays out.
  EXPECT_EQ(sounds.bgm, (Paths{"bgm/z", "bgm/y"}));
  EXPECT_EQ(sounds.soundEffect, (Paths{"se/b", "se/c"}));
  // Each booking fetches both tables.
  EXPECT_EQ(assets.lookups[std::string(gen::SoundEffectAssetTable::kTypeName)], 2);

  // No row of the number: nothing; the sound-effect table's error comes first.
  auto none = std::make_shared<AssetPathCollectionBuilder>();
  none->addSoundFromMaster(9, assets, *leading);
  EXPECT_TRUE(none->buildForSound().soundEffect.empty());
  vztest::AbilityAssets empty;
  try {
    // This asset set holds neither table, so the table named in the error shows which one is
    // fetched first.
    none->addSoundFromMaster(3, empty, *leading);
    FAIL();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_NE(e.messageText().find("SoundEffectAssetTable"), std::string::npos) << e.messageText();
  }
}

// A builder whose dynamic sounds are its own.
class OwnSounds final : public AssetPathCollectionBuilder {
 public:
  // Replaces the step by which the following dispatch collects the timelines' sounds, so those
  // sounds are not added unless the override does it.
  void loadDynamicSoundEffect(FollowingLogicAssetCache&) override { addSoundEffect("se/own"); }
};

TEST(AssetPathCollectionBuilder, TheFollowingDispatchAddsTheTimelinesSounds) {
  Caches caches;
  caches.reader->data["tl/a.timeline"] = R"({"sounds":[)" + sound("se/x") + "," + sound("se/y") + "]}";
  caches.reader->data["tl/b.timeline"] = R"({"sounds":[)" + sound("se/z") + "," + sound("se/x") + "]}";
  // A timeline without a "sounds" field must add nothing and must not stop the ones after it.
  caches.reader->data["tl/c.timeline"] = R"({})";
  auto following = caches.following({"tl/a", "tl/c", "tl/b"});
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  b->followingLogicLoadedDispatcher().execute(*following);
  // The order follows the list of timelines, a, c, b, and then each file's own order. se/x occurs
  // in both a and b and keeps its place from a.
  EXPECT_EQ(b->buildForSound().soundEffect, (Paths{"se/x", "se/y", "se/z"}));
  // The handlers stay: a second dispatch adds nothing new.
  b->followingLogicLoadedDispatcher().execute(*following);
  EXPECT_EQ(b->buildForSound().soundEffect.size(), 3u);

  auto own = std::make_shared<OwnSounds>();
  own->followingLogicLoadedDispatcher().execute(*following);
  // The same cache still holds the three timeline sounds, so their absence shows that the override
  // took over entirely.
  EXPECT_EQ(own->buildForSound().soundEffect, Paths{"se/own"});
}

TEST(AssetPathCollectionBuilder, ADynamicTextureWaitsForTheRenderContextWithoutTheBuilder) {
  // Delay keeps its queue in static state, so leftovers from another test would upset the step
  // counts and the final pendingCount().
  jp::tenu::util::Delay::resetForTesting();
  vztest::AbilityAssets assets;
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  b->addDynamicTexture(BattleDynamicTextureKind{BattleDynamicTextureKind::FloorCheckerNumber{0, 5}}, assets);
  b->addDynamicTexture(BattleDynamicTextureKind{BattleDynamicTextureKind::FloorCheckerNumber{0, 5}}, assets);
  auto view = b->buildForView();
  // The key is made from the kind and its parameters 0 and 5, so two equal requests collapse into
  // one entry.
  ASSERT_EQ(view.dynamicTexture.keys(), Paths{"<dynamic>/floor_checker_number/0/5"});
  b.reset();  // the retry holds what it needs

  // The flag is static as well. Only EXPECT checks stand between here and setValid(true), and
  // those do not leave the test, so a failed check cannot leave the context lost for later tests.
  platform::display::RenderContext::setValid(false);
  std::shared_ptr<platform::display::Texture> got;
  view.dynamicTexture.get("<dynamic>/floor_checker_number/0/5")("id", [&](auto t) { got = std::move(t); });
  jp::tenu::util::Delay::step();
  EXPECT_EQ(got, nullptr);
  jp::tenu::util::Delay::step();  // the second tick: still lost, booked again
  EXPECT_EQ(got, nullptr);
  platform::display::RenderContext::setValid(true);
  // An attempt is made on every second step. The one at step two found no context and booked
  // another, so step three still gives nothing and step four delivers.
  jp::tenu::util::Delay::step();
  EXPECT_EQ(got, nullptr);
  jp::tenu::util::Delay::step();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width(), 160);
  EXPECT_EQ(got->height(), 96);
  // Once the texture is delivered, no further retry may remain booked.
  EXPECT_EQ(jp::tenu::util::Delay::pendingCount(), 0u);
}

}  // namespace
