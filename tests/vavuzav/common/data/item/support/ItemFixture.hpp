#pragma once
// Items, equipment and titles beside the owned characters' tables
// (OwnedFixture), with the craft point item 900 in the configuration:
// items (category, effect, max_count; period 0 to 10^13 ms unless given)
//   1            category 0, growth, 99
//   5, 12, 30    category 2, growth
//   40, 41, 42   category 2, equipment crystals (target 4, lower allowed),
//                (3, lower refused), (2, lower allowed)
//   43           category 2, equipment crystal (4, lower refused)
//   44           category 2, equipment crystal (3, lower allowed), period
//                0 to 1,000 ms
//   45           category 2, character crystal (5, lower refused)
//   50           category 6, period ending 12:00:00.000 (43,200,000 ms)
//   51           category 6, period starting 12:00:00.500
//   70           category 0, bonus "b1": None, (701 x 1), None, (702 x 2),
//                None, None
//   71           category 0, bonus id the empty text
//   300          category 5, soul of elements [0, 3], max_count 2
//   301          category 5, soul of no element
//   302          category 5, soul of element [1]
//   303          category 5, growth (no soul)
//   900          category 7, craft points
// ability souls (rows of the soul table): 300 ManaBoost (0.1, 0.5), 301
// ManaBoost (0.2, 0.2), 302 ManaBoost (0.25, 0.25)
// equipment (rarity, max_level, sellable, soul; key levels: hp, atk)
//   1   3, 10, yes, 300; 1: 100, 10 and 10: 200, 20
//   2   3,  6, no,  301; 1: 7, 7 and 6: 7, 7; an orb ("orb/t", "orb/f",
//       "Shiny")
//   3   4,  1, yes, 300; 1: 500, 120
//   4   3, 10, yes, 300; 5: 10, 1 and 10: 20, 2
//   5   3, 10, yes, 300; no status entry
//   6   3,  1, yes, 300; 1: 504, 120
//   7   3,  1, yes, 300; 1: 506, 120
//   8   3,  1, yes, 300; 1: 500, 120
// craft points by rarity: 3 awakening 100, dissolving 10, removing 5; 4
// 200, 20, 10
// titles: 1 "First" and 2 "Second" of category 7 "Feats"
#include <map>
#include <memory>
#include <string>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"

namespace vztest {

void putItemTables(AbilityAssets& assets);

// A new equipment record in the save data (replacing one of the id).
std::shared_ptr<vavuzav::common::data::save::EquipmentSaveData> holdEquipment(
    vavuzav::common::data::save::PlayerSaveData& save, lang::Int id, lang::Int level, lang::Int stack = 0);

// The tables of another container, with UI strings of its own (a key
// without one answers itself).
class StringAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  StringAssets(std::shared_ptr<const AbilityAssets> tables, std::map<std::string, std::string> strings)
      : tables_(std::move(tables)), strings_(std::move(strings)) {}
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables_->getMasterTable(table);
  }
  std::string getUiString(std::string_view key) const override {
    const auto it = strings_.find(std::string(key));
    return it == strings_.end() ? std::string(key) : it->second;
  }

 private:
  std::shared_ptr<const AbilityAssets> tables_;
  std::map<std::string, std::string> strings_;
};

}  // namespace vztest
