#pragma once
// The entries of a banner's three entry odds tables, read in the order
// rarity 3, 4, 5 and by position within each: an id met again keeps its
// first place and takes the later row, yet stands once more in its rarity's
// list and adds its weight to that rarity's total again. Shared by the
// character and the equipment odds, which differ in the id column only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gacha {

template <class Row>
struct GachaEntryOdds {
  static constexpr lang::Int kMinRarity = 1;
  static constexpr lang::Int kMaxRarity = 5;

  // idOf reads the id column of a row. Every table is fetched before any
  // row is read; a rarity outside 1 to 5 has no list to join and is refused.
  template <class Table, class IdOf>
  static GachaEntryOdds read(const master::runtime::ILogicAssetContainer& assets,
                             master::runtime::MasterAssetPath (*pathOf)(const std::string&),
                             const std::vector<std::string>& stringIds, IdOf idOf) {
    std::vector<std::shared_ptr<const std::vector<Row>>> tables;
    for (const auto& id : stringIds) tables.push_back(GachaOddsTools::rowsAt<Table, Row>(assets, pathOf(id), id));
    GachaEntryOdds odds;
    for (lang::Int r = kMinRarity; r <= kMaxRarity; ++r) {
      odds.idsByRarity[r];
      odds.totalByRarity[r] = 0;
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
      for (const Row& row : *tables[t]) {
        if (row.rarity < kMinRarity || row.rarity > kMaxRarity) {
          throw lang::TextError("gacha odds table " + stringIds[t] + " has an entry of rarity " +
                                lang::intToText(row.rarity));
        }
        const lang::Int id = idOf(row);
        if (odds.values.insert_or_assign(id, row).second) odds.ids.push_back(id);
        odds.idsByRarity[row.rarity].push_back(id);
        odds.totalByRarity[row.rarity] += row.weight;
      }
    }
    return odds;
  }

  const std::vector<lang::Int>& idsOf(lang::Int rarity) const {
    static const std::vector<lang::Int> kNone;
    const auto it = idsByRarity.find(rarity);
    return it == idsByRarity.end() ? kNone : it->second;
  }

  std::vector<lang::Int> ids;  // in first-met order
  std::map<lang::Int, Row> values;
  std::map<lang::Int, std::vector<lang::Int>> idsByRarity;
  std::map<lang::Int, std::int64_t> totalByRarity;
};

}  // namespace vavuzav::common::data::gacha
