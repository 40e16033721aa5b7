// The master catalogue's tables by class: every table of the catalogue,
// packed from a CSV source as the masterdata tool packs it, loads through a
// leading cache under the class its catalogue name finds, its package and
// tutorial parts read with it; a table whose class is not built loads
// unbound under its name; a name outside the catalogue finds no class.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/MasterTableClasses.hpp"
#include "vavuzav/asset/logic/UnboundMasterTable.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"

namespace {

using vavuzav::asset::builder::MasterRecords;
using vavuzav::asset::logic::LeadingLogicAssetCache;
using vavuzav::asset::logic::LeadingLogicAssetPaths;
using vavuzav::asset::logic::MasterTableClasses;
using vavuzav::master::generated::MasterSummary;

struct Catalogue : ::testing::Test {
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  vztest::logic::CacheAssets assets;
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();

  // Each part file of the table under its own key, so that the parts
  // merge into one keyed table.
  std::vector<std::string> pack(const std::string& key) {
    auto files = MasterSummary::filePathsOf(key, true);
    for (const auto& f : files) {
      reader->masters.files[MasterSummary::masterFileName(f)] = vavuzav::asset::master::encodeMasterFile(
          vavuzav::asset::master::packCsvSource("#key,value\n" + f + ",1\n"));
    }
    return files;
  }
  std::shared_ptr<LeadingLogicAssetCache> load(const LeadingLogicAssetPaths& paths) {
    auto cache = LeadingLogicAssetCache::create(reader, paths, {}, assets, clock);
    assets.caches.push_back(cache);
    reader->pumpAll();
    return cache;
  }
};

TEST_F(Catalogue, EveryTableWithABuiltClassLoadsThroughTheLeadingCacheWithItsParts) {
  LeadingLogicAssetPaths paths;
  std::vector<std::string> expectedOpened;
  for (const auto& [key, main] : MasterSummary::paths()) {
    auto files = pack(key);
    if (!MasterTableClasses::find(main.value.clazz.name())) continue;
    for (const auto& f : files) expectedOpened.push_back(MasterSummary::masterFileName(f));
    paths.master.push_back(MasterRecords::of(main.value.path, std::move(files), main));
  }
  ASSERT_FALSE(paths.master.empty());
  auto cache = load(paths);
  EXPECT_TRUE(cache->progressManager()->get_completed());
  for (const auto& [key, main] : MasterSummary::paths()) {
    if (!MasterTableClasses::find(main.value.clazz.name())) continue;
    const auto table = cache->getMasterTable(main.value.path);
    ASSERT_NE(table, nullptr) << key;
    EXPECT_EQ(table->typeName(), main.value.clazz.name()) << key;
  }
  auto opened = reader->masters.opened;
  std::sort(opened.begin(), opened.end());
  std::sort(expectedOpened.begin(), expectedOpened.end());
  EXPECT_EQ(opened, expectedOpened) << "every part of every table, once";
}

TEST_F(Catalogue, EveryClassFoundCarriesItsCatalogueName) {
  for (const auto& [key, main] : MasterSummary::paths()) {
    const auto clazz = MasterTableClasses::find(main.value.clazz.name());
    if (clazz) {
      EXPECT_EQ(clazz->name, main.value.clazz.name()) << key;
    }
  }
}

TEST_F(Catalogue, ClassesAreFoundWhereverTheirHomeIs) {
  struct Case {
    std::string name;
    bool found;
  };
  const std::vector<Case> cases{
      {"vavuzav.master.generated.UiStringTable", true},              // the generated package's own
      {"vavuzav.master.generated.ConfigTable", true},                // written by hand, with its own reader
      {"vavuzav.master.generated.TipsLoadingTransitionTable", true},  // the same
      {"vavuzav.master.generated.AtkBasicCurveTable", true},         // an area's own table macro
      {"vavuzav.master.generated.AttentionConfigTable", true},       // the invitation system's
      {"vavuzav.master.generated.GrowthFundTable", true},            // the home screen's
      {"vavuzav.master.config.ConfigTable", false},                  // not a catalogue name
      {"vavuzav.master.generated.NoSuchTable", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const auto clazz = MasterTableClasses::find(c.name);
    EXPECT_EQ(clazz.has_value(), c.found) << c.name;
  }
}

// A table whose class is not built loads all the same (a group's master
// list is the whole catalogue), as a table that keeps its class name and
// waits for its class; no class can claim it, so it stays unbound.
TEST_F(Catalogue, ATableWhoseClassIsNotBuiltLoadsUnboundUnderItsName) {
  std::optional<std::string> unbuilt;
  std::string path;
  LeadingLogicAssetPaths paths;
  for (const auto& [key, main] : MasterSummary::paths()) {
    if (MasterTableClasses::find(main.value.clazz.name())) continue;
    paths.master.push_back(MasterRecords::of(main.value.path, pack(key), main));
    unbuilt = std::string(main.value.clazz.name());
    path = main.value.path;
    break;
  }
  if (!unbuilt) GTEST_SKIP() << "every catalogue table has its class";
  auto cache = load(paths);
  EXPECT_TRUE(cache->progressManager()->get_completed());
  const auto table = cache->getMasterTable(path);
  ASSERT_NE(table, nullptr);
  const auto* unbound = dynamic_cast<const vavuzav::asset::logic::UnboundMasterTable*>(table.get());
  ASSERT_NE(unbound, nullptr);
  EXPECT_EQ(unbound->className(), *unbuilt);
  EXPECT_EQ(table->typeName(), *unbuilt + " (unbound)");
  EXPECT_EQ(vavuzav::asset::logic::UnboundMasterTable::bound(table, nullptr), table);
}

}  // namespace
