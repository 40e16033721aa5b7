// The offline client's master files: a table of the set is read from
// memory and never asks the device; every other opening, every other kind
// of read, and every read once the set is not in use, goes to the device's
// reader unchanged, but for the layouts and timelines the device lacks.
#include "vavuzav/context/standin/OfflineMasterFileReader.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace {

using vavuzav::common::data::attention::config::AttentionConfigTable;
using vavuzav::context::standin::OfflineMasterData;
using vavuzav::context::standin::OfflineMasterFileReader;
using vavuzav::master::generated::SoundEffectAssetTable;
using vavuzav::master::runtime::MasterTableClass;

TEST(OfflineMasterFileReader, TheSetsTablesComeFromMemoryAndEverythingElseFromTheDevice) {
  auto device = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  device->masters.files["master/quest/quest.orderedmap"] = {1, 2, 3};
  device->data["ui/a.json"] = "{}";
  bool offline = true;
  OfflineMasterFileReader reader(device, [&] { return offline; });

  std::shared_ptr<vavuzav::master::runtime::MasterTable> table;
  reader.readMasterFiles(MasterTableClass::of<AttentionConfigTable>(), {std::string(AttentionConfigTable::kMasterPath)},
                         [&](auto t) { table = std::move(t); });
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(std::static_pointer_cast<AttentionConfigTable>(table)->get_data().get(1)->attention_animation_time_seconds, 3);
  EXPECT_TRUE(device->masters.opened.empty()) << device->masters.opened.front();

  // Not of the set: the device answers (here: a file it has, one it lacks,
  // a set path under another extension).
  std::vector<std::string> answered;
  for (const auto& [path, extension] : std::vector<std::pair<std::string, std::string>>{
           {"master//quest/quest", ".orderedmap"}, {"master//shop/shop", ".orderedmap"},
           {"master//attention/attention_config", ".csv"}}) {
    reader.openForMaster(path, extension, [&](auto getter) { answered.push_back(getter ? getter->debugInfo : "none"); });
  }
  EXPECT_EQ(answered, (std::vector<std::string>{"master/quest/quest.orderedmap", "none", "none"}));
  EXPECT_EQ(device->masters.opened.size(), 3u);
  // With the real server the device is asked for the set's tables too.
  offline = false;
  answered.clear();
  reader.openForMaster("master//attention/attention_config", ".orderedmap",
                       [&](auto getter) { answered.push_back(getter ? getter->debugInfo : "none"); });
  EXPECT_EQ(answered, std::vector<std::string>{"none"});
  EXPECT_EQ(device->masters.opened.size(), 4u);
  EXPECT_TRUE(reader.existsAssetFile("ui/a", ".json"));
  EXPECT_FALSE(reader.existsAssetFile("ui/b", ".json"));
}

TEST(OfflineMasterFileReader, OnlyAClientWithoutTheRealServerReadsTheSet) {
  vavuzav::config::core::DevConfig config;
  EXPECT_FALSE(OfflineMasterData::inUse(config));
  config.remote = vavuzav::config::kind::RemoteKind::DummyRemote{};
  EXPECT_TRUE(OfflineMasterData::inUse(config));
  config.remote = vavuzav::config::kind::RemoteKind::EmptyRemote{};
  EXPECT_TRUE(OfflineMasterData::inUse(config));
  EXPECT_EQ(OfflineMasterData::file("/quest/quest"), nullptr);
  std::vector<std::string> keys;
  for (const auto& table : OfflineMasterData::tables()) {
    keys.push_back(table.key);
    EXPECT_NE(OfflineMasterData::file(table.key), nullptr) << table.key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"/attention/attention_config", "/game_system_unlock/game_system_unlock",
                                               "/analytics/adjust_event", "/quest/main_quest", "/reward/clear_reward",
                                               "/gacha/gacha", "/item/item"}));
}

// Every other file of the master catalogue is a table without rows, so a
// group's master list loads whole; a part a table does not have, or a path
// outside the catalogue, is not in the set. The sound tables' rows are in
// their package parts, which both resident groups read.
TEST(OfflineMasterFileReader, TheSetAnswersEveryFileOfTheCatalogue) {
  const auto* empty = OfflineMasterData::file("/ability/ability");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(OfflineMasterData::file("/asset/bgm_asset_iosbundled"), empty);
  EXPECT_EQ(OfflineMasterData::file("/ability/ability_bundled"), nullptr) << "the table has no package part";
  EXPECT_EQ(OfflineMasterData::file("/ability/abilityx"), nullptr);
  for (const char* rows : {"/asset/sound_effect_asset_bundled", "/asset/bgm_asset_bundled", "/town/town_content"}) {
    const auto* file = OfflineMasterData::file(rows);
    ASSERT_NE(file, nullptr) << rows;
    EXPECT_NE(*file, *empty) << rows;
  }
  auto device = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  OfflineMasterFileReader reader(device, [] { return true; });
  std::shared_ptr<vavuzav::master::runtime::MasterTable> table;
  reader.readMasterFiles(MasterTableClass::of<SoundEffectAssetTable>(),
                         {std::string(SoundEffectAssetTable::kMasterPath),
                          std::string(SoundEffectAssetTable::kMasterPath) + "_bundled",
                          std::string(SoundEffectAssetTable::kMasterPath) + "_iosbundled"},
                         [&](auto t) { table = std::move(t); });
  ASSERT_NE(table, nullptr);
  std::vector<std::string> loadingZero;
  const auto& effects = std::static_pointer_cast<SoundEffectAssetTable>(table)->get_data();
  for (const auto& key : effects.rawKeys()) {
    if ((*effects.get(key)).loading == 0) loadingZero.push_back(key);
  }
  EXPECT_EQ(loadingZero.size(), 2u);
  EXPECT_TRUE(device->masters.opened.empty());
}

// The device's reader refuses a missing file at once (8100), as the asset
// file reader does; it has one layout.
class RefusingDevice final : public vavuzav::asset::logic::LogicFileReader {
 public:
  void openForMaster(const std::string&, const std::string&, OpenHandler handler) override { handler(std::nullopt); }
  void readDataFile(const std::string& path, const std::string& extension, DataHandler handler) override {
    if (path + extension != "ui/has.ui") throw vavuzav::error::ClientError(8100, path + extension + " missing");
    handler(std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::ValueTree::text("device")));
  }
  void readTimelineFile(const std::string& path, std::function<void(Timeline)>) override {
    throw vavuzav::error::ClientError(8100, path + ".timeline missing");
  }
  void readMovie(const std::string& path, std::function<void(Movie)>) override {
    throw vavuzav::error::ClientError(8100, path + ".movie missing");
  }
  void readIntermediateDownloadFileList(const std::string&, FileListHandler) override {}
  bool existsAssetFile(std::string_view, std::string_view) override { return false; }
  bool existsImageFile(std::string_view) override { return false; }
  std::shared_ptr<const vavuzav::registry::ValueTree> readDataFileSync(std::string_view, std::string_view) override {
    return nullptr;
  }
  lang::Int readKind() const override { return 2; }
  void initialize() override {}
};

// Offline, a layout or a timeline the device lacks reads as one without
// content; what the device has, and any other kind of file, is the
// device's; with the real server the device's refusal stands.
TEST(OfflineMasterFileReader, ALayoutOrTimelineTheDeviceLacksReadsAsOneWithoutContent) {
  bool offline = true;
  OfflineMasterFileReader reader(std::make_shared<RefusingDevice>(), [&] { return offline; });
  std::vector<std::string> layouts;
  for (const char* path : {"ui/has", "ui/lacks"}) {
    reader.readDataFile(path, ".ui", [&](auto data) { layouts.push_back(data->kind() == vavuzav::registry::NodeKind::Object ? "empty" : data->asText()); });
  }
  EXPECT_EQ(layouts, (std::vector<std::string>{"device", "empty"}));
  std::shared_ptr<velmiro::timeline::PlayheadTimeline> timeline;
  reader.readTimelineFile("scene/a", [&](auto t) { timeline = std::move(t); });
  ASSERT_NE(timeline, nullptr);
  EXPECT_TRUE(timeline->sounds().empty());
  EXPECT_THROW(reader.readMovie("scene/m", [](auto) {}), vavuzav::error::ClientError);
  EXPECT_THROW(reader.readDataFile("ui/lacks", ".gacha", [](auto) {}), vavuzav::error::ClientError);
  offline = false;
  EXPECT_THROW(reader.readDataFile("ui/lacks", ".ui", [](auto) {}), vavuzav::error::ClientError);
  EXPECT_THROW(reader.readTimelineFile("scene/a", [](auto) {}), vavuzav::error::ClientError);
}

}  // namespace
