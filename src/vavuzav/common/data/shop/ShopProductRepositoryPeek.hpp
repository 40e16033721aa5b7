/*
 * The abstract face of the catalogue, through which a caller gets products as ShopProductPeek
 * pointers and so cannot alter them. ShopProductRepository implements it; sorting, joining with
 * the server's list and the boss-coin categories are offered on that class only.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/ProductIdKindFwd.hpp"
#include "vavuzav/common/data/shop/ShopKindFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::shop {

class ShopProductPeek;

// What the shop screens read of the catalogue; every product a new one.
class ShopProductRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductRepositoryPeek";
  virtual ~ShopProductRepositoryPeek() = default;
  virtual bool isSpecialPackRecommended(lang::Int specialPackId, time::AppTime now) const = 0;
  virtual std::vector<std::shared_ptr<ShopProductPeek>> getProductsWithinPeriod(const ShopKind& shop,
                                                                                time::AppTime now) const = 0;
  virtual std::shared_ptr<ShopProductPeek> getProduct(const ProductIdKind& id) const = 0;
  // The lower end of a purchase count; ShopProductRepository answers 1.
  virtual lang::Int getMinBuyCount() const = 0;
  virtual std::vector<std::shared_ptr<ShopProductPeek>> getAllProducts(const ShopKind& shop) const = 0;
};

}  // namespace vavuzav::common::data::shop
