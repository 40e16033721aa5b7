// The fake player's caps are the game configuration's, read at each use:
// over a configuration row whose caps are all 7, additions stop at 7, and
// a configuration loaded later is seen by the next addition.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/context/remote/dummy/DummyConfigCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/config/AccessCountModeTable.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"
#include "vavuzav/master/config/TipsLoadingTransitionTable.hpp"

namespace {

using namespace vavuzav::master::config;
using vavuzav::common::data::config::ConfigLogic;
using vavuzav::master::runtime::MasterTable;
using vavuzav::master::runtime::MasterTableClass;

// The tables a configuration reads, loaded from master files once put.
class Tables final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  template <class T>
  void put(const std::string& csvSource) {
    reader.files["master" + std::string(T::kMasterPath) + ".orderedmap"] =
        vavuzav::asset::master::encodeMasterFile(vavuzav::asset::master::packCsvSource(csvSource));
    std::shared_ptr<MasterTable> got;
    reader.readMasterFiles(MasterTableClass::of<T>(), {std::string(T::kMasterPath)},
                           [&](auto t) { got = std::move(t); });
    tables[std::string(T::kTypeName)] = got;
  }
  std::shared_ptr<MasterTable> getMasterTable(const MasterTableClass& table) const override {
    const auto it = tables.find(std::string(table.name));
    if (it == tables.end()) throw vavuzav::error::ClientError(8013, "not loaded: " + std::string(table.name));
    return it->second;
  }
  vztest::FakeMasterFileReader reader;
  std::map<std::string, std::shared_ptr<MasterTable>> tables;
};

// Every column of row 1 is 7 (1.5 for the real ones).
std::string configSource() {
  std::string names = "#id", cells = "1";
  for (std::size_t i = 0; i < ConfigRow::kColumns.size(); ++i) {
    names += "," + std::string(ConfigRow::kColumns[i]);
    cells += ConfigRow::kRealColumns[i] ? ",1.5" : ",7";
  }
  return names + "\n" + cells + "\n";
}

class Provider final : public vavuzav::common::data::config::ConfigProvider {
 public:
  explicit Provider(std::shared_ptr<Tables> tables) : tables_(std::move(tables)) {}
  ConfigLogic getConfig() const override { return ConfigLogic(tables_); }

 private:
  std::shared_ptr<Tables> tables_;
};

TEST(DummyConfigCaps, AdditionsStopAtTheConfigurationsCaps) {
  using vavuzav::context::remote::dummy::DummyConfigCaps;
  using vavuzav::context::remote::dummy::DummyPlayerLogic;
  auto tables = std::make_shared<Tables>();
  auto record = std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
  auto& save = record->userInfo;
  const auto p = std::make_shared<DummyPlayerLogic>(record, std::make_shared<DummyConfigCaps>(std::make_shared<Provider>(tables)));
  auto& player = *p;
  // No master data yet: the configuration's own error.
  EXPECT_THROW(player.addStarCrumb(10), vavuzav::error::ClientError);
  EXPECT_EQ(save.star_crumb.value, 0);
  tables->put<ConfigTable>(configSource());
  tables->put<AccessCountModeTable>("#endpoint,mode\nuser/home,0\n");
  tables->put<TipsLoadingTransitionTable>("#scene,unused\n3,x\n");
  player.addStarCrumb(10);
  player.addBondToken(10);
  player.addPooledExperience(10);
  player.addFreeVirtualMoney(3);
  EXPECT_EQ(save.star_crumb.value, 7);
  EXPECT_EQ(save.bond_token.value, 7);
  EXPECT_EQ(save.pooled_exp.value, 7);
  EXPECT_EQ(player.getAdditionalVirtualMoney(10), 4);  // 3 held, cap 7
}

}  // namespace
