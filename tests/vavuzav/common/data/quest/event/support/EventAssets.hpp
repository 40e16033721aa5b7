#pragma once
// The data logics' face of the facade for the event rules: master tables
// packed from rows, and a clock each test sets.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "support/NotAskedGlobalLogic.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vztest {

// A server-zone instant, "2024-05-01 10:00:00" plus milliseconds.
inline vavuzav::common::time::AppTime serverAt(const std::string& text, double ms = 0) {
  using vavuzav::common::time::AppTime;
  const auto t = vavuzav::common::time::JapanStandardTimeString::toAppTime({text});
  return AppTime::make(AppTime::getTime(t) + ms);
}

// A table of rows under one integer key each, every column of the record
// after the key; a key given twice holds two rows.
template <class Table, class Row>
void putKeyedRows(AbilityAssets& assets, const std::vector<std::pair<lang::Int, Row>>& rows) {
  std::vector<std::string> names{"#id"};
  for (const auto name : Row::kFieldNames) names.emplace_back(name);
  std::vector<std::pair<std::vector<std::string>, Row>> keyed;
  for (const auto& [id, row] : rows) keyed.push_back({{std::to_string(id)}, row});
  putTable<Table>(assets, csvSource<Row>(names, keyed));
}

class EventGlobalLogic final : public NotAskedDataLogic<> {
 public:
  vavuzav::common::time::AppTime getTime() override { return now; }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return assets;
  }
  bool isGameSystemUnlocked(std::string_view name) const override { return !locked.contains(std::string(name)); }
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return challengePoints;
  }

  vavuzav::common::time::AppTime now;
  std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData> challengePoints;
  std::set<std::string> locked;
  std::shared_ptr<AbilityAssets> assets = std::make_shared<AbilityAssets>();
};

}  // namespace vztest
