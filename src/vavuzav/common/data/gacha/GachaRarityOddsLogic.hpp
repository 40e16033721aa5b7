#pragma once
// The rarity odds of a banner in one odds group, over the banner's rarity
// table. A later row of a rarity replaces an earlier one, but every row's
// weight counts in the total. In the guarantee group the weight below the
// guarantee rarity is dropped, that of rarities 3 (and 4 for a guarantee of
// 5) moving up to it, while the total stays the raw one. Built with
// std::make_shared: the entry odds it hands out hold it.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaOddsGroupKind.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsPeek.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::gacha {

class GachaLogic;

class GachaRarityOddsLogic : public virtual GachaRarityOddsPeek, public std::enable_shared_from_this<GachaRarityOddsLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaRarityOddsLogic";
  static constexpr lang::Int kUndefinedGuaranteeCode = 2054;

  // The rarity table must be loaded (8013) and hold rows under the banner's
  // rarity string id (8601).
  GachaRarityOddsLogic(std::shared_ptr<const GachaLogic> gachaLogic, GachaOddsGroupKind oddsGroup,
                       const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets);

  // The weight of the row kept for the rarity; 0 without one.
  lang::Int getRawRarityWeight(lang::Int rarity) const;
  // The weight in this group; 2054 in the guarantee group for the
  // guarantee rarity itself when that is 1, 2 or 3.
  lang::Int getRarityWeight(lang::Int rarity) const;
  // 100 x weight / total, as reals: not finite for a total of 0.
  double getRarityOdds(lang::Int rarity) const override;

  const std::shared_ptr<const GachaLogic> gachaLogic;
  const GachaOddsGroupKind oddsGroup;
  std::map<lang::Int, GachaRarityOddsValues> rarityValues;
  // Summed in 64 bits; the master data keeps it below 2^31.
  std::int64_t totalWeight = 0;
};

}  // namespace vavuzav::common::data::gacha
