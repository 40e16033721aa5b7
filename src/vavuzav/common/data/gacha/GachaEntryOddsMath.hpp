#pragma once
// The chance of one entry: its weight times its rarity's weight in the
// group, over its rarity's entry total times the rarity table's total, in
// percent. The products are taken in 64 bits.
#include <cstdint>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsLogic.hpp"

namespace vavuzav::common::data::gacha {

inline double entryOdds(const GachaRarityOddsLogic& owner, lang::Int weight, lang::Int rarity,
                        std::int64_t rarityEntryTotal) {
  const std::int64_t p = std::int64_t{weight} * owner.getRarityWeight(rarity);
  const std::int64_t q = rarityEntryTotal * owner.totalWeight;
  return static_cast<double>(p) * 100.0 / static_cast<double>(q);
}

}  // namespace vavuzav::common::data::gacha
