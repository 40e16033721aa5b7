#pragma once
// The shop catalogue: products of the shop tables, alone or joined with the
// server's product list; the products of a shop or of one part of it; the
// special-pack recommendations; the display order; the boss-coin
// categories. Keeps nothing but what it is built over.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/EventIdKindFwd.hpp"
#include "vavuzav/common/data/shop/ShopProductRepositoryPeek.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponseFwd.hpp"

namespace vavuzav::common::data::config {
class ConfigLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::shop {

class BossCoinShopCategoryLogic;
class ShopProductLogic;

class ShopProductRepository final : public ShopProductRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductRepository";
  static constexpr lang::Int MIN_BUY_COUNT = 1;

  explicit ShopProductRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // Over its shop's row, without server state; 8601 for an id without one.
  std::shared_ptr<ShopProductPeek> getProduct(const ProductIdKind& id) const override;
  std::shared_ptr<ShopProductLogic> getProductLogic(const ProductIdKind& id) const;
  // In table order; an event's or a category's products only for those.
  std::vector<std::shared_ptr<ShopProductPeek>> getAllProducts(const ShopKind& shop) const override;
  std::vector<std::shared_ptr<ShopProductPeek>> getProductsWithinPeriod(const ShopKind& shop,
                                                                        time::AppTime now) const override;
  // In the server's order, each with its record; shop numbers outside 2 to
  // 8 are left out.
  std::vector<std::shared_ptr<ShopProductLogic>> getProductsByRemoteResponse(
      const remote::shop::getSalesList::ShopGetSalesListResponse& response) const;
  bool existsEventItem(const quest::event::EventIdKind& event) const;
  bool isSpecialPackRecommended(lang::Int specialPackId, time::AppTime now) const override;
  lang::Int getMinBuyCount() const override { return MIN_BUY_COUNT; }
  // A new list in display order; the given one is left as it was.
  std::vector<std::shared_ptr<ShopProductPeek>> sortProducts(const std::vector<std::shared_ptr<ShopProductPeek>>& products,
                                                             const player::PlayerLogic& player, time::AppTime now,
                                                             const config::ConfigLogic& config) const;

  std::shared_ptr<BossCoinShopCategoryLogic> getBossCoinShopCategory(lang::Int id) const;
  // Every category: those with a pickup product on sale first, then by
  // display order, then by id.
  std::vector<std::shared_ptr<BossCoinShopCategoryLogic>> getBossCoinShopCategories(time::AppTime now) const;

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::shop
