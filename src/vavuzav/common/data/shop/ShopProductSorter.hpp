#pragma once
// The display order of shop products: buyable before sold out, then boss-
// coin products with a multi-play pickup, recommended special packs, new
// special packs, the higher list order, the lower id. Each product's keys
// are taken once per sorting, so its purchase test runs once rather than in
// every comparison.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::config {
class ConfigLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::shop {

class ShopProductPeek;
class ShopProductRepository;

class ShopProductSorter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductSorter";

  // The three are lent for one sorting.
  ShopProductSorter(const player::PlayerLogic& player, const ShopProductRepository& repository,
                    const config::ConfigLogic& config)
      : player_(player), repository_(repository), config_(config) {}

  std::vector<std::shared_ptr<ShopProductPeek>> sort(const std::vector<std::shared_ptr<ShopProductPeek>>& products,
                                                     time::AppTime now) const;
  // Negative: a first.
  lang::Int compareAll(time::AppTime now, const ShopProductPeek& a, const ShopProductPeek& b) const;

  // 0 for a product with the property, 1 without.
  lang::Int evaluateProductPickuppedOrNot(const ShopProductPeek& p) const;
  lang::Int evaluateProductRecommendedOrNot(time::AppTime now, const ShopProductPeek& p) const;
  lang::Int evaluateProductNewOrNot(time::AppTime now, const ShopProductPeek& p) const;

 private:
  struct Keys {
    lang::Int soldOut, pickup, recommended, fresh, listOrder, id;
  };
  Keys keysOf(time::AppTime now, const ShopProductPeek& p) const;
  static lang::Int compareKeys(const Keys& a, const Keys& b);

  const player::PlayerLogic& player_;
  const ShopProductRepository& repository_;
  const config::ConfigLogic& config_;
};

}  // namespace vavuzav::common::data::shop
