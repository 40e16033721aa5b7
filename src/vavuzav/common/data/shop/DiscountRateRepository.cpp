/*
 * Resolves a treasure-shop discount id to its tag image path or its rate. Each call goes back to
 * the master table through the shared asset container, so nothing is cached here.
 */
#include "vavuzav/common/data/shop/DiscountRateRepository.hpp"

#include "vavuzav/common/data/shop/ShopTables.hpp"

namespace vavuzav::common::data::shop {

std::string DiscountRateRepository::getDiscountTagImageAssetPath(lang::Int discountId) const {
  return logicAssets_->getMasterTable<TreasureShopDiscountRateTable>()->get_data().get(discountId)->discount_tag_image;
}

double DiscountRateRepository::getDiscountRate(lang::Int discountId) const {
  return logicAssets_->getMasterTable<TreasureShopDiscountRateTable>()->get_data().get(discountId)->discount_rate;
}

}  // namespace vavuzav::common::data::shop
