// The game configuration over master tables that the master-data encoder
// made from CSV sources, as the masterdata tool packs them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"
#include "vavuzav/master/config/TipsLoadingTransitionTable.hpp"

namespace {

using namespace vavuzav::master::config;
using vavuzav::common::data::config::ConfigLogic;
using vavuzav::common::data::scene::SceneReference;
using vavuzav::master::news::NewsSettingTable;
using vavuzav::master::runtime::MasterTable;
using vavuzav::master::runtime::MasterTableClass;

// Loads each table from its master file; counts the loads of each.
class Tables final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  // Runs the source through the real packing and encoding, then reads it back through the fake
  // reader and files the table under its type name. A second put of the same type replaces the
  // first, which MissingRowsFail relies on.
  template <class T>
  void put(const std::string& csvSource) {
    reader.files["master" + std::string(T::kMasterPath) + ".orderedmap"] =
        vavuzav::asset::master::encodeMasterFile(vavuzav::asset::master::packCsvSource(csvSource));
    std::shared_ptr<MasterTable> got;
    // The table is stored right after this call, so the reader has to run the callback before it
    // returns; a later callback would leave a null table in the map.
    reader.readMasterFiles(MasterTableClass::of<T>(), {std::string(T::kMasterPath)}, [&](auto t) { got = std::move(t); });
    tables[std::string(T::kTypeName)] = got;
  }
  std::shared_ptr<MasterTable> getMasterTable(const MasterTableClass& table) const override {
    // Counts requests for the table, not reads of the file, and counts before the lookup, so a
    // request for a table that was never put is counted and then throws from at.
    ++lookups[std::string(table.name)];
    return tables.at(std::string(table.name));
  }
  vztest::FakeMasterFileReader reader;
  std::map<std::string, std::shared_ptr<MasterTable>> tables;
  mutable std::map<std::string, int> lookups;
};

// A configuration source row: "#id", then every column in stored order.
std::string configSource(lang::Int id, lang::Int alertPayment) {
  std::string names = "#id", cells = std::to_string(id);
  for (std::size_t i = 0; i < ConfigRow::kColumns.size(); ++i) {
    const std::string_view c = ConfigRow::kColumns[i];
    names += "," + std::string(c);
    // alert_payment takes the argument, a real column 1.5 and the rest 7; the tests expect these
    // fillers from getters such as maxVirtualMoney.
    cells += c == "alert_payment" ? "," + std::to_string(alertPayment) : ConfigRow::kRealColumns[i] ? ",1.5" : ",7";
  }
  return names + "\n" + cells + "\n";
}

std::shared_ptr<Tables> standardTables(lang::Int alertPayment = 30000) {
  auto t = std::make_shared<Tables>();
  t->put<ConfigTable>(configSource(1, alertPayment));
  t->put<AccessCountModeTable>("#endpoint,mode\nasset/get_path,1\nuser/home,0\ngacha/exec,1\n");
  // Keys are scene reference indexes: 3 Home, 79 TreasureShop.
  t->put<TipsLoadingTransitionTable>("#scene,unused\n3,x\n79,x\n");
  t->put<NewsSettingTable>("#id,limit_per_page,max_news_count\n1,20,100\n");
  return t;
}

TEST(ConfigLogic, ColumnsAndAccessCountModes) {
  const ConfigLogic config(standardTables());
  EXPECT_EQ(config.getPaymentAlertValue(), 30000);
  EXPECT_EQ(config.maxVirtualMoney(), 7);
  EXPECT_EQ(config.rewardMultiplierByBoostPoint(), 1.5);
  EXPECT_EQ(config.numberOfCharacterAwakingCrystalWhenCharacterDuplicates(), 1);
  // An endpoint without a row counts every access (mode 2).
  EXPECT_EQ(config.getAccessCountMode("quest/start"), 2);
  EXPECT_EQ(config.getAccessCountMode("user/home"), 0);
  EXPECT_EQ(config.getAccessCountMode("gacha/exec"), 1);
  EXPECT_EQ(config.getAccessCountMode(""), 2);
}

TEST(ConfigLogic, PaymentAlertFloor) {
  // The shown value is the stored one over 10000, rounded down: 29999 gives 2 and 30000 gives 3.
  // The pair -1 and -1 tells a floor from a truncation, which would give 0.
  const std::pair<lang::Int, lang::Int> cases[] = {{29999, 2}, {30000, 3}, {0, 0}, {9999, 0}, {10000, 1}, {-1, -1}};
  for (const auto& [stored, shown] : cases) {
    EXPECT_EQ(ConfigLogic(standardTables(stored)).getPaymentAlertLocalizedValue(), shown) << stored;
  }
}

TEST(ConfigLogic, TipsScenesAreTheTableKeys) {
  const ConfigLogic config(standardTables());
  EXPECT_TRUE(config.isTipsEnabledTransition(SceneReference::Home));
  EXPECT_TRUE(config.isTipsEnabledTransition(SceneReference::TreasureShop));
  // Town is a valid scene whose index has no row in the table, so it is off.
  EXPECT_FALSE(config.isTipsEnabledTransition(SceneReference::Town));
}

TEST(ConfigLogic, NewsRowReadOnceOnFirstUse) {
  auto tables = standardTables();
  const ConfigLogic config(tables);
  // Constructing the configuration must not ask for the news table. The two getters after it share
  // one lookup, so the count ends at 1, not 2.
  EXPECT_EQ(tables->lookups[std::string(NewsSettingTable::kTypeName)], 0);
  EXPECT_EQ(config.newsLimitPerPage(), 20);
  EXPECT_EQ(config.maxNewsCount(), 100);
  EXPECT_EQ(tables->lookups[std::string(NewsSettingTable::kTypeName)], 1);
  // Two objects over one master data answer alike.
  EXPECT_EQ(ConfigLogic(tables).getAccessCountMode("user/home"), config.getAccessCountMode("user/home"));
}

TEST(ConfigLogic, MissingRowsFail) {
  auto tables = standardTables();
  // The table is present but its row has id 2 in place of 1, so the constructor itself throws.
  tables->put<ConfigTable>(configSource(2, 0));
  // The braces matter: with parentheses this statement would declare a new variable called tables
  // and not build a configuration from the existing one.
  EXPECT_THROW(ConfigLogic{tables}, vavuzav::error::ClientError);

  auto noNews = standardTables();
  noNews->put<NewsSettingTable>("#id,limit_per_page,max_news_count\n2,20,100\n");
  // Construction succeeds here although the news row has the wrong id, because that row is read on
  // first use; the failure appears at the getter.
  const ConfigLogic config(noNews);
  EXPECT_THROW((void)config.maxNewsCount(), vavuzav::error::ClientError);
}

}  // namespace
