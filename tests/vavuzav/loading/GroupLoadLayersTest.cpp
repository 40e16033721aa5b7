// A loading's view and sound phases over the real containers: once the
// following report has been taken, a group's view assets are read into the
// view asset container and then its sounds into the sound section's
// container, from the offline set's placeholder files through a real file
// reader of the packaged read kind (disguised pictures and sounds,
// compressed data and text); the line counts what the layers hold; a
// reserved reset sets them aside and a reset releases them. A path the
// device lacks takes the reader's error path and the loading goes on.
#include "vavuzav/loading/GroupLoad.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/display/Texture.hpp"
#include "platform/media/Sound.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/asset/view/support/SectionTree.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/standin/OfflineAssetFiles.hpp"
#include "vavuzav/context/standin/ProductionSoundSection.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/loading/ContainerViewAssets.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/sound/BgmResource.hpp"

namespace vztest::grouploadlayers {

namespace gen = vavuzav::master::generated;
using vavuzav::asset::AssetGroupKind;
using vavuzav::asset::group::AssetGroup;
using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::context::standin::OfflineAssetFiles;
using vavuzav::context::standin::ProductionSoundSection;
using vavuzav::loading::ContainerViewAssets;
using vavuzav::loading::GroupLoad;

constexpr const char* kSheet = "scene/general/sprite_sheet";
constexpr const char* kFont = "scene/general/font/size32_fafafa";
constexpr const char* kLayout = "scene/general/animation/effect_touch";
constexpr const char* kStyle = "rich_text/style_bundled";
constexpr const char* kEffect = "sound_effect/common/se_offline_tap";
constexpr const char* kMusic = "bgm/common/offline_menu";

bool raisesNone(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const vavuzav::error::ClientError&) {
    return false;
  }
}

// The sound tables, and no other table (a lookup that may miss misses).
class Tables final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables.getMasterTable(table);
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableMaybe(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    const auto it = tables.tables.find(std::string(table.name));
    return it == tables.tables.end() ? nullptr : it->second;
  }
  vztest::EnemyAssets tables;
};

struct Rig {
  Rig() {
    jp::tenu::util::Delay::resetForTesting();
    tables->tables.put<gen::SoundEffectAssetTable>(
        vztest::keyed({{kEffect, vztest::rowNode(gen::SoundEffectAssetValues{0.8, 0, 1, 0})}}));
    tables->tables.put<gen::VoiceAssetTable>(vztest::keyed({}));
    tables->tables.put<gen::BgmAssetTable>(vztest::keyed({{kMusic, vztest::rowNode(gen::BgmAssetValues{2})}}));
    // A layout's timeline is a following logic asset.
    logicFiles->data[std::string(kLayout) + ".timeline"] = "{}";
  }
  ~Rig() { jp::tenu::util::Delay::resetForTesting(); }

  // One group listing the view and sound paths, through both layers.
  void load(std::vector<std::string> sheets) {
    auto b = std::make_shared<AssetPathCollectionBuilder>();
    for (const auto& s : sheets) b->addSpriteSheet(s);
    b->bitmapFont().add(kFont);
    b->addAnimationLayout(kLayout);
    b->css().add(kStyle);
    b->addSoundEffect(kEffect);
    b->addBgm(kMusic);
    groups = {{kind, b}};
    GroupLoad::Reports r;
    r.leadingLoaded = [](GroupLoad::Next n) { n(); };
    r.followingLoaded = [this](GroupLoad::Next n) {
      heard.push_back("following");
      n();
    };
    r.complete = [this](const GroupLoad::Counts& c) { heard.push_back("complete: " + c.text()); };
    r.failed = [this](const vavuzav::error::ClientError& e) { heard.push_back("failed: " + std::to_string(e.code())); };
    GroupLoad::Layers layers;
    layers.view.change = [this](const auto& keep, const auto& add) { return view.container->changeGroups(keep, add); };
    layers.view.loaded = [this](const auto& g) { return view.container->loaded(g); };
    layers.sound.change = [this](const auto& keep, const auto& add) {
      return sound.container->changeAssetGroups(keep, add);
    };
    layers.sound.loaded = [this](const auto& g) { return sound.container->loadedAssets(g); };
    load_ = std::make_shared<GroupLoad>(*logic, std::vector<AssetGroupKind>{kind}, groups, std::move(r),
                                        std::move(layers));
    load_->start();
    pump();
  }
  void pump() {
    for (int i = 0; i < 20; ++i) {
      logicFiles->pump();
      setup.events->drain();
      jp::tenu::util::Delay::step();
    }
  }
  vavuzav::asset::view::ViewAssetContainer& viewAssets() { return view.container->container(); }
  vavuzav::asset::sound::SoundAssetContainer& sounds() { return sound.container->container(); }

  // The device's reader, answering the offline set from memory.
  static std::shared_ptr<vavuzav::asset::file::FileReader> makeReader(vztest::assetfile::ReaderSetup& setup) {
    vavuzav::asset::file::FileReader::Wiring w;
    w.devConfig = setup.config;
    w.fileSystem = setup.fs;
    w.hook = setup.hook;
    w.memoryFiles = &OfflineAssetFiles::file;
    auto reader = std::make_shared<vavuzav::asset::file::FileReader>(std::move(w));
    reader->initialize();
    return reader;
  }

  vztest::assetfile::ReaderSetup setup{2};
  std::shared_ptr<vavuzav::asset::file::FileReader> reader = makeReader(setup);
  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  std::shared_ptr<vztest::section::Facade> facade = std::make_shared<vztest::section::Facade>(tables);
  vztest::section::SectionTree<ContainerViewAssets> view{facade, reader, std::make_shared<ContainerViewAssets>(clock)};
  vztest::section::SectionTree<ProductionSoundSection> sound{facade, reader,
                                                             std::make_shared<ProductionSoundSection>(clock)};
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> logicFiles =
      std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::shared_ptr<vavuzav::asset::logic::LogicAssetContainer> logic =
      std::make_shared<vavuzav::asset::logic::LogicAssetContainer>(logicFiles, clock);
  const AssetGroupKind kind = AssetGroupKind::Home{};
  std::vector<AssetGroup> groups;
  std::vector<std::string> heard;

 private:
  std::shared_ptr<GroupLoad> load_;
};

// What each layer answers for one asset of the group, current or reserved.
struct Asset {
  const char* what;
  std::function<bool(Rig&)> held;
};

const std::vector<Asset>& assets() {
  static const std::vector<Asset> table{
      {"sheet", [](Rig& r) { return r.viewAssets().hasSpriteSheet(kSheet); }},
      {"sheet region",
       [](Rig& r) {
         bool four = false;
         return raisesNone([&] {
                  four = r.viewAssets().getTexture(std::string(kSheet) + "/placeholder")->width() == 4;
                }) &&
                four;
       }},
      {"font", [](Rig& r) { return raisesNone([&] { r.viewAssets().getBitmapFont(kFont); }); }},
      {"layout", [](Rig& r) { return r.viewAssets().hasAnimation(kLayout); }},
      {"style sheet", [](Rig& r) { return raisesNone([&] { r.viewAssets().getCssData(kStyle); }); }},
      {"effect", [](Rig& r) { return raisesNone([&] { r.sounds().getSoundEffect(kEffect); }); }},
      // The disguise undone: the sound holds the placeholder's own bytes.
      {"music",
       [](Rig& r) {
         bool same = false;
         return raisesNone([&] { same = r.sounds().getBgm(kMusic)->sound->data() == OfflineAssetFiles::silentMp3(); }) &&
                same;
       }},
  };
  return table;
}

TEST(GroupLoadLayers, AGroupsViewAssetsAndSoundsAreRegisteredAndAResetReleasesThem) {
  Rig r;
  r.load({kSheet});
  ASSERT_EQ(r.heard,
            (std::vector<std::string>{"following", "complete: 1 groups, 0 leading and 1 following logic assets; "
                                                   "4 of 4 view and 2 of 2 sound assets loaded"}));
  for (const auto& a : assets()) EXPECT_TRUE(a.held(r)) << a.what << " loaded";
  EXPECT_TRUE(r.sounds().hasSoundEffect(kEffect));

  // The root logic's reserved reset: the layers set the group aside, and
  // its assets still answer (a reserved sound is no longer playable).
  r.view.container->reserveReset({});
  r.sound.container->reserveResetAssets({});
  for (const auto& a : assets()) EXPECT_TRUE(a.held(r)) << a.what << " reserved";
  EXPECT_FALSE(r.sounds().hasSoundEffect(kEffect));

  r.view.container->reset({});
  r.sound.container->resetAssets({});
  for (const auto& a : assets()) EXPECT_FALSE(a.held(r)) << a.what << " released";
  EXPECT_EQ(r.view.container->loaded(r.groups), 0u);
  EXPECT_EQ(r.sound.container->loadedAssets(r.groups), 0u);
}

// The reader's two ways with a missing file: a client without the asset
// check (the fake server's) fails the view phase with 8100, raised while
// the group's cache is made, so the group gets no view cache, and the
// loading ends without it; with the real server and the check on, the
// missing file goes to the gateway as its input, the cache holds what was
// found, and the load waits for the download the input asks for.
TEST(GroupLoadLayers, APathTheDeviceLacksTakesTheReadersErrorPath) {
  struct Case {
    const char* config;
    vavuzav::config::kind::RemoteKind remote;
    std::vector<std::string> heard;
    std::size_t inputs;
    bool sheetHeld;
  };
  const Case cases[] = {
      {"fake server",
       vavuzav::config::kind::RemoteKind::DummyRemote{},
       {"following", "failed: 8100",
        "complete: 1 groups, 0 leading and 1 following logic assets; 0 of 5 view and 2 of 2 sound assets loaded; "
        "1 phases failed"},
       0,
       false},
      {"real server, asset check on", vavuzav::config::kind::RemoteKind::RealRemote{}, {"following"}, 1, true},
  };
  for (const auto& c : cases) {
    Rig r;
    r.setup.config->remote = c.remote;
    r.load({kSheet, "scene/absent/sprite_sheet"});
    EXPECT_EQ(r.heard, c.heard) << c.config;
    EXPECT_EQ(r.setup.hook->entrance->count(), c.inputs) << c.config;
    EXPECT_EQ(r.viewAssets().hasSpriteSheet(kSheet), c.sheetHeld) << c.config;
  }
}

}  // namespace vztest::grouploadlayers
