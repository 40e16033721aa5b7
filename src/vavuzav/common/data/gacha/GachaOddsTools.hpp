#pragma once
// Where a banner's odds tables are loaded from, and the percentage texts of
// its odds: cut (never rounded up) to two decimals for a rarity and to three
// for an entry.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/master/runtime/MasterAssetPath.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gacha {

struct GachaOddsTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaOddsTools";
  static constexpr std::string_view kPathPrefix = "/gacha_odds/";

  static master::runtime::MasterAssetPath getRarityOddsPath(const std::string& stringId);
  static master::runtime::MasterAssetPath getCharacterOddsPath(const std::string& stringId);
  static master::runtime::MasterAssetPath getEquipmentOddsPath(const std::string& stringId);

  // The tolerant floor of p x 100 as a 32-bit integer, over 100, with two
  // decimals; a value that is not finite shows as "0.00".
  static std::string formatOddsByRarity(double percent);
  // The same with 1000 and three decimals.
  static std::string formatOdds(double percent);

  // The rows of the table at path under its string id: 8013 when the table
  // is not loaded, 8601 without rows under the id.
  template <class Table, class Row>
  static std::shared_ptr<const std::vector<Row>> rowsAt(const master::runtime::ILogicAssetContainer& assets,
                                                        const master::runtime::MasterAssetPath& path,
                                                        const std::string& stringId) {
    const auto table = std::static_pointer_cast<Table>(assets.getMasterTableWithPath(path));
    return table->get_data().get(stringId);
  }
};

}  // namespace vavuzav::common::data::gacha
