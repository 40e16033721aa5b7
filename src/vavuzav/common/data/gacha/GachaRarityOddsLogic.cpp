/*
 * Turns a banner's rarity rows into percentages. The constructor reads the rows once into a map
 * and a total; getRarityOdds then takes the weight that getRarityWeight allows in the odds group
 * and divides it by that total.
 */
#include "vavuzav/common/data/gacha/GachaRarityOddsLogic.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

GachaRarityOddsLogic::GachaRarityOddsLogic(
    std::shared_ptr<const GachaLogic> gacha, GachaOddsGroupKind group,
    const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets)
    : gachaLogic(std::move(gacha)), oddsGroup(group) {
  // Read through the member, since the parameter gacha has been moved from and is empty by now.
  const std::string& stringId = gachaLogic->get_oddsRarityStringId();
  const auto rows = GachaOddsTools::rowsAt<GachaRarityOddsTable, GachaRarityOddsValues>(
      *logicAssets, GachaOddsTools::getRarityOddsPath(stringId), stringId);
  for (const auto& row : *rows) {
    rarityValues.insert_or_assign(row.rarity, row);
    totalWeight += row.weight;
  }
}

lang::Int GachaRarityOddsLogic::getRawRarityWeight(lang::Int rarity) const {
  const auto it = rarityValues.find(rarity);
  return it == rarityValues.end() ? 0 : it->second.weight;
}

// With weights 80, 15 and 5 for rarities 3, 4 and 5 and a guarantee of 4, the guarantee group
// gives 0 for 3, 15 + 80 = 95 for 4 and 5 for 5. The sum is still 100, so the unchanged total fits
// as divisor.
lang::Int GachaRarityOddsLogic::getRarityWeight(lang::Int rarity) const {
  if (oddsGroup == GachaOddsGroupKind::Normal) return getRawRarityWeight(rarity);
  const lang::Int guarantee = gachaLogic->get_guaranteeRarity();
  if (rarity < guarantee) return 0;
  if (rarity > guarantee) return getRawRarityWeight(rarity);
  switch (guarantee) {
    case 1:
    case 2:
    case 3:
      throw error::ClientError(kUndefinedGuaranteeCode, "保証枠の保証レアリティが\"" + lang::intToText(guarantee) +
                                                            "\"の場合の重み計算は定義されていません。");
    case 4:
      return lang::wrapAdd(getRawRarityWeight(4), getRawRarityWeight(3));
    case 5:
      // With the same weights and a guarantee of 5: 5 + 80 + 15 = 100, so rarity 5 is certain.
      return lang::wrapAdd(lang::wrapAdd(getRawRarityWeight(5), getRawRarityWeight(3)), getRawRarityWeight(4));
    default:
      return getRawRarityWeight(guarantee);
  }
}

double GachaRarityOddsLogic::getRarityOdds(lang::Int rarity) const {
  return 100.0 * static_cast<double>(getRarityWeight(rarity)) / static_cast<double>(totalWeight);
}

}  // namespace vavuzav::common::data::gacha
