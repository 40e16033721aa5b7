// The offline client's master files: a table of the set is read from
// memory and never asks the device; every other opening, every other kind
// of read, and every read once the set is not in use, goes to the device's
// reader unchanged.
#include "vavuzav/context/standin/OfflineMasterFileReader.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/standin/OfflineMasterData.hpp"

namespace {

using vavuzav::common::data::attention::config::AttentionConfigTable;
using vavuzav::context::standin::OfflineMasterData;
using vavuzav::context::standin::OfflineMasterFileReader;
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

}  // namespace
