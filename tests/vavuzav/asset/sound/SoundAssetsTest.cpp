// The sound caches and container over a real file reader and fake sound
// tables: the playback values each path gets, what global groups spare,
// voices never played, disposal with reads in flight, and the container's
// walks with their codes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "vavuzav/asset/file/support/AssetTreeFixture.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/path/SoundEffectAssetPathTools.hpp"
#include "vavuzav/asset/sound/SoundAssetCache.hpp"
#include "vavuzav/asset/sound/SoundAssetContainer.hpp"
#include "vavuzav/asset/view/support/SectionTree.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace {

namespace gen = vavuzav::master::generated;
using vavuzav::asset::AssetGroupKind;
using vavuzav::asset::group::AssetGroup;
using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::asset::group::SoundAssetPaths;
using vavuzav::asset::sound::SoundAssetCache;
using vavuzav::asset::sound::SoundAssetContainer;
using vztest::assetfile::Content;
using vztest::assetfile::Kind;
using vztest::assetfile::Place;

// Gives the code of the ClientError raised, or 0 when the call returns normally. Other exceptions
// pass through and fail the test.
template <class F>
int codeOf(F&& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return static_cast<int>(e.code());
  }
  return 0;
}

const AssetGroupKind kHome{AssetGroupKind::Home{}};
const AssetGroupKind kShop{AssetGroupKind::Shop{}};
const AssetGroupKind kDelay{AssetGroupKind::DelayLoadSoundAsset{}};
const AssetGroupKind kBattleDelay{AssetGroupKind::BattleDelayLoadSoundAsset{}};

// The paths differ in the table rows that Rig gives them: kBoth has a sound-effect row and a voice
// row, kVoice only a voice row, and kBare none, so its volume has to come from its path. kSilent
// is a voice that is never played.
constexpr const char* kBoth = "sound_effect/system/both";
constexpr const char* kVoice = "character/alk/voice/battle/skill_0";
constexpr const char* kBare = "character/alk/voice/home_1";
constexpr const char* kSilent = "character/red_gunner/voice/home_1";
constexpr const char* kBgm = "bgm/town";

// Each sound file is one ID3v1-style tag block holding its path, which the
// reader's MP3 check accepts as it is.
struct Rig {
  // Delay keeps its pending steps outside the rig, so they are cleared here and again in the
  // destructor; otherwise work left by one test could run in the next.
  Rig() {
    jp::tenu::util::Delay::resetForTesting();
    for (const char* p : {kBoth, kVoice, kBare, kSilent, kBgm}) {
      tree.add(Content{p, ".mp3", Kind::Media, Place::Upload, {}, vztest::assetfile::bytesOf(std::string("TAG") + p)});
    }
    // These numbers come back in the first test: volume 0.25, start second 1.5 and priority 7.
    tables->put<gen::SoundEffectAssetTable>(vztest::keyed({{kBoth, vztest::rowNode(gen::SoundEffectAssetValues{0.25, 1.5, 7, 0})}}));
    tables->put<gen::VoiceAssetTable>(vztest::keyed({{kBoth, vztest::rowNode(gen::VoiceAssetValues{0.9})},
                                                     {kVoice, vztest::rowNode(gen::VoiceAssetValues{0.6})}}));
    tables->put<gen::BgmAssetTable>(vztest::keyed({{kBgm, vztest::rowNode(gen::BgmAssetValues{3})}}));
  }
  ~Rig() { jp::tenu::util::Delay::resetForTesting(); }
  // Built at first use because the tree has to be finished before a reader is made over it. Files
  // must therefore be added before the first call.
  std::shared_ptr<vavuzav::asset::file::FileReader> reader() {
    if (!reader_) {
      tree.finish();
      reader_ = setup.make();
    }
    return reader_;
  }
  // Hands over the tables held at the time of the call, so a test may replace them beforehand.
  std::shared_ptr<SoundAssetCache> make(const SoundAssetPaths& record,
                                        std::vector<std::shared_ptr<SoundAssetCache>> globals = {}) {
    return SoundAssetCache::create(reader(), record, tables, std::move(globals), clock);
  }
  // The rig owns the tree behind the returned container, so the reference must not outlive the
  // rig, nor a second call, which replaces the tree.
  SoundAssetContainer& start() {
    tree_ = std::make_unique<vztest::section::SectionTree<SoundAssetContainer>>(
        std::make_shared<vztest::section::Facade>(tables), reader(), std::make_shared<SoundAssetContainer>(clock));
    return *tree_->container;
  }
  static AssetGroup group(const AssetGroupKind& kind, std::vector<std::string> effects,
                          std::vector<std::string> bgms = {}) {
    auto b = std::make_shared<AssetPathCollectionBuilder>();
    for (const auto& e : effects) b->addSoundEffect(e);
    for (const auto& m : bgms) b->addBgm(m);
    return {kind, b};
  }
  // Loads advance only here. Draining events and stepping Delay alternate because either may queue
  // work for the other, and the fixed number of rounds ends the loop even if a load never
  // completes.
  void pump() {
    for (int i = 0; i < 20; ++i) {
      setup.events->drain();
      jp::tenu::util::Delay::step();
    }
  }
  static std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

  // The order of these members matters: tree is constructed over the file system of setup.
  // Destruction runs backwards, so the section tree and the reader go before the setup they rest
  // on.
  vztest::assetfile::ReaderSetup setup{0};
  vztest::assetfile::AssetTreeFixture tree{*setup.fs};
  std::shared_ptr<vztest::EnemyAssets> tables = std::make_shared<vztest::EnemyAssets>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();

 private:
  std::shared_ptr<vavuzav::asset::file::FileReader> reader_;
  std::unique_ptr<vztest::section::SectionTree<SoundAssetContainer>> tree_;
};

TEST(SoundAssetCache, EachPathGetsTheValuesOfItsTableAndTheBytesOfItsFile) {
  Rig r;
  auto cache = r.make({{kBoth, kVoice, kBare}, {kBgm}});
  EXPECT_FALSE(cache->progressManager()->get_completed());
  r.pump();
  EXPECT_TRUE(cache->progressManager()->get_completed());
  // A voice row carries only a volume, so kVoice takes 0.6 from its row while its start of 0 and
  // priority of 50 are the fixed values for voices. kBare gets the same two without having a row.
  const struct {
    const char* path;
    double volume, start;
    bool voice;
    lang::Int priority;
  } cases[] = {
      // A sound-effect row wins over a voice row.
      {kBoth, 0.25, 1.5, false, 7},
      {kVoice, 0.6, 0, true, 50},
      {kBare, vavuzav::asset::path::SoundEffectAssetPathTools::resolveVoiceVolume(kBare), 0, true, 50},
  };
  for (const auto& c : cases) {
    const auto s = cache->getSoundEffect(c.path);
    ASSERT_NE(s, nullptr) << c.path;
    EXPECT_EQ(s->path, c.path);
    EXPECT_DOUBLE_EQ(s->values.volume, c.volume) << c.path;
    EXPECT_DOUBLE_EQ(s->values.startSecond, c.start) << c.path;
    EXPECT_EQ(s->values.isVoice, c.voice) << c.path;
    EXPECT_EQ(s->values.priority, c.priority) << c.path;
    EXPECT_EQ(Rig::text(s->sound->data()), std::string("TAG") + c.path);
    EXPECT_TRUE(cache->isSoundEffectUsable(c.path));
  }
  const auto bgm = cache->getBgm(kBgm);
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->values.loading, 3);
  EXPECT_EQ(Rig::text(bgm->sound->data()), "TAGbgm/town");
  // A path the cache was never given yields null here; it is the container that turns a failed
  // search into an error.
  EXPECT_EQ(cache->getSoundEffect("sound_effect/none"), nullptr);
}

TEST(SoundAssetCache, EmptyListsCompleteAtOnceYetNeedTheTablesAndEveryBgmItsRowAndEveryPathItsFile) {
  Rig r;
  EXPECT_TRUE(r.make({})->progressManager()->get_completed());
  // A missing BGM row is raised while the cache is being created, before any file is read.
  EXPECT_EQ(codeOf([&] { r.make({{}, {"bgm/none"}}); }), 8601);
  // A sound file that is not there: the reader's error, never a completed load.
  std::shared_ptr<SoundAssetCache> missing;
  const int code = codeOf([&] { missing = r.make({{"sound_effect/absent"}, {}}); });
  r.pump();
  // The reader may raise at once or simply never complete, and both are accepted. If it raised,
  // missing is still null, but the first condition is then true and the pointer is not touched.
  EXPECT_TRUE(code != 0 || !missing->progressManager()->get_completed());
  Rig bare;
  // Replaced before the first make, so the cache meets tables without the sound data; even empty
  // lists then raise.
  bare.tables = std::make_shared<vztest::EnemyAssets>();
  EXPECT_EQ(codeOf([&] { bare.make({}); }), 8013);
}

TEST(SoundAssetCache, GlobalPathsAndSilentVoicesGetNoEntry) {
  Rig r;
  auto global = r.make({{kVoice}, {kBgm}});
  // Still loading in the global cache: spared here all the same.
  auto home = r.make({{kVoice, kSilent}, {kBgm}}, {global});
  // Checked before any pumping, which shows that entries are left out at creation and not dropped
  // after a load.
  EXPECT_FALSE(home->hasSoundEffectEntry(kVoice));
  EXPECT_FALSE(home->hasBgmEntry(kBgm));
  EXPECT_FALSE(home->hasSoundEffectEntry(kSilent));
  r.pump();
  EXPECT_TRUE(home->progressManager()->get_completed());
  EXPECT_FALSE(home->isSoundEffectUsable(kSilent));
  // Silent before disposed: called back at once either way, never read.
  int done = 0;
  home->dispose();
  home->setVoice(kSilent, 1, [&] { ++done; });
  EXPECT_EQ(done, 1);
}

TEST(SoundAssetCache, DisposalCallsBackSetsAtOnceAndLeavesReadsInFlightUnanswered) {
  Rig r;
  // Created empty, so the two sets below start the only reads.
  auto cache = r.make({});
  int done = 0;
  cache->setSoundEffect(kBoth, 1, 0, 1, [&] { ++done; });
  cache->setBgm(kBgm, gen::BgmAssetValues{1}, [&] { ++done; });
  // Nothing has been pumped yet, so both reads are still under way. Their callbacks are dropped:
  // done stays 0 even after the pump.
  cache->dispose();
  r.pump();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(codeOf([&] { cache->getSoundEffect(kBoth); }), 8002);  // waits for an arrival that never comes
  // Once disposed, a set calls back before it returns and adds no entry, so done reaches 2 without
  // another pump.
  cache->setVoice(kVoice, 1, [&] { ++done; });
  cache->setSoundEffect("sound_effect/other", 1, 0, 1, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(cache->hasSoundEffectEntry(kVoice));
}

TEST(SoundAssetContainer, LastCurrentHolderWinsThenReservedOnesWithTheirCodes) {
  Rig r;
  SoundAssetContainer& c = r.start();
  c.addGroups({Rig::group(kHome, {kVoice}, {kBgm}), Rig::group(kShop, {kVoice})});
  r.pump();
  // Both groups hold the voice and kShop was added last, so its cache answers. Comparing pointers
  // proves which cache it was; the BGM, which only kHome holds, is still found by walking further.
  EXPECT_EQ(c.getSoundEffect(kVoice), c.getCache(kShop)->getSoundEffect(kVoice));
  EXPECT_EQ(c.getBgm(kBgm), c.getCache(kHome)->getBgm(kBgm));
  EXPECT_TRUE(c.hasSoundEffect(kVoice));

  // Held only by a reserved cache: not usable, yet found.
  c.reserveReset({kShop});
  // The kinds passed to reserveReset stay current. The voice remains usable through kShop, while
  // the BGM is now held only by the reserved kHome cache.
  EXPECT_TRUE(c.hasSoundEffect(kVoice));
  EXPECT_NE(c.getBgm(kBgm), nullptr);
  c.reserveReset({});
  // No cache is current any more. The usability check looks at current caches only, whereas the
  // getter goes on to the reserved ones.
  EXPECT_FALSE(c.hasSoundEffect(kVoice));
  EXPECT_NE(c.getSoundEffect(kVoice), nullptr);

  // Unlike reserveReset, this leaves no reserved cache to fall back on, so both getters fail, each
  // with its own code.
  c.reset({});
  try {
    c.getSoundEffect(kVoice);
    ADD_FAILURE();
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8010);
    EXPECT_EQ(e.internalMessage().get(), std::string(kVoice) + "的效果音尚未加载");
  }
  EXPECT_EQ(codeOf([&] { c.getBgm(kBgm); }), 8011);

  // A cache still loading the path stops the walk with its map's code.
  c.addGroups({Rig::group(kHome, {kBare})});
  // Nothing was pumped since the group was added, so the entry exists but has no sound yet. That
  // gives 8002 and not the 8010 of a path nobody holds.
  EXPECT_EQ(codeOf([&] { c.getSoundEffect(kBare); }), 8002);
  // A silent voice leaves nothing to find.
  c.addGroups({Rig::group(kShop, {kSilent})});
  // Pumped first, so that the failure below cannot come from a load still in progress.
  r.pump();
  EXPECT_EQ(codeOf([&] { c.getSoundEffect(kSilent); }), 8010);
}

TEST(SoundAssetContainer, TheDelayedLoadCacheIsTheFirstCurrentThenTheFirstReserved) {
  Rig r;
  SoundAssetContainer& c = r.start();
  // With no groups at all there is no cache to give, which is an error and not a null.
  EXPECT_EQ(codeOf([&] { c.getDelayLoadAssetCache(); }), 8022);
  c.addGroups({Rig::group(kHome, {}), Rig::group(kBattleDelay, {}), Rig::group(kDelay, {})});
  // Either delayed kind qualifies and the one added first wins; kHome, added earlier still, is
  // passed over.
  EXPECT_EQ(c.getDelayLoadAssetCache(), c.getCache(kBattleDelay));
  c.reserveReset({kHome});
  // Both delayed caches are now reserved, and their order among themselves still decides.
  EXPECT_EQ(c.getDelayLoadAssetCache(), c.getCache(kBattleDelay));
  // Loaded on demand into it by the sound player.
  int done = 0;
  c.getDelayLoadAssetCache()->setVoice(kVoice, 0.5, [&] { ++done; });
  r.pump();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(c.hasSoundEffect(kVoice));  // reserved
  // The volume is the one passed to setVoice, not the 0.6 of the table row, so sounds set on
  // demand do not take their values from the tables.
  EXPECT_DOUBLE_EQ(c.getSoundEffect(kVoice)->values.volume, 0.5);
}

}  // namespace
