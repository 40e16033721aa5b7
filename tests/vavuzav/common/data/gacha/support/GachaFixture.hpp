#pragma once
// Banner rows for the gacha tests, and a container that also answers the
// odds tables a banner loads by path.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace vztest {

// A banner of the period [start, end] ms: a Normal page of costs 50, 500,
// 30; odds "odds", guarantee rarity 5.
vavuzav::common::data::gacha::GachaValues gachaRow(double start, double end,
                                                   vavuzav::common::data::gacha::GachaPrizeKind prize);
vavuzav::common::data::gacha::GachaPrizeKind characterPrize(bool wildcard, std::string rarity3 = "c3",
                                                            std::string rarity4 = "c4", std::string rarity5 = "c5");
vavuzav::common::data::gacha::GachaPrizeKind equipmentPrize(bool wildcard);
// The gacha table of these rows, by id.
void putGachaRows(AbilityAssets& assets,
                  const std::vector<std::pair<lang::Int, vavuzav::common::data::gacha::GachaValues>>& rows);

// The tables of an AbilityAssets, and tables by master path beside them.
class PathAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  explicit PathAssets(std::shared_ptr<AbilityAssets> tables) : tables_(std::move(tables)) {}
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables_->getMasterTable(table);
  }
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTableWithPath(
      const vavuzav::master::runtime::MasterAssetPath& path) const override {
    const auto it = byPath_.find(path.value.path);
    if (it == byPath_.end()) throw vavuzav::error::ClientError(8013, path.value.path + "的主表尚未加载");
    return it->second;
  }
  // The table of T from a CSV source, at path.
  template <class T>
  void putAt(const std::string& path, const std::string& csvSource) {
    AbilityAssets one;
    one.put<T>(csvSource);
    byPath_[path] = one.getMasterTable(vavuzav::master::runtime::MasterTableClass::of<T>());
  }

 private:
  std::shared_ptr<AbilityAssets> tables_;
  std::map<std::string, std::shared_ptr<vavuzav::master::runtime::MasterTable>> byPath_;
};

}  // namespace vztest
