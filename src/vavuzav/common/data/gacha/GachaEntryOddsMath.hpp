#pragma once
// The chance of one entry: its weight times its rarity's weight in the
// group, over its rarity's entry total times the rarity table's total, in
// percent. The products are taken in 64 bits; the denominator's two totals
// are sums of master weights, whose product can pass 64 bits, and is then
// taken in reals.
#include <cstdint>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsLogic.hpp"

namespace vavuzav::common::data::gacha {

inline double entryOdds(const GachaRarityOddsLogic& owner, lang::Int weight, lang::Int rarity,
                        std::int64_t rarityEntryTotal) {
  const std::int64_t p = std::int64_t{weight} * owner.getRarityWeight(rarity);
  std::int64_t q = 0;
  const double denominator = __builtin_mul_overflow(rarityEntryTotal, owner.totalWeight, &q)
                                 ? static_cast<double>(rarityEntryTotal) * static_cast<double>(owner.totalWeight)
                                 : static_cast<double>(q);
  return static_cast<double>(p) * 100.0 / denominator;
}

}  // namespace vavuzav::common::data::gacha
