/*
 * Checks a stored rarity: none passes through unchanged, 1 and 5 pass, 0 and 6 throw.
 */
#include "vavuzav/common/data/bonus/LoginBonusRarity.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::bonus {

lang::Option<lang::Int> LoginBonusRarity::validate(const lang::Option<lang::Int>& rarity) {
  // isSome goes first, so get is not called on none.
  if (rarity.isSome() && (rarity.get() < 1 || rarity.get() > 5)) {
    throw error::ClientError(INVALID_RARITY, "稀有度有效数值是从1到5");
  }
  return rarity;
}

}  // namespace vavuzav::common::data::bonus
