/*
 * An abstract, read-only interface: apart from the destructor, each method is pure virtual and
 * const, so a caller can ask about price, stock and purchase limits but cannot change the product.
 * It holds no player and no clock; answers that depend on them take them as arguments.
 * ShopProductLogic implements it as a virtual base, ShopProductRepository hands products out as
 * shared pointers to it, and ShopProductSorter casts back down where it needs more than is
 * declared here.
 */
#pragma once
// What the shop screens read of one product.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableStateFwd.hpp"
#include "vavuzav/common/data/shop/PriceKind.hpp"
#include "vavuzav/common/data/shop/ShopCostItemValues.hpp"
#include "vavuzav/common/data/shop/ShopProductKindFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::shop {

class ShopProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductPeek";
  virtual ~ShopProductPeek() = default;
  virtual const std::string& get_name() const = 0;
  virtual const std::string& get_description() const = 0;
  virtual const lang::Option<std::string>& get_shortDescription() const = 0;
  virtual const std::string& get_thumbnailPath() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual time::AppTime get_startTime() const = 0;
  virtual const lang::Option<time::AppTime>& get_endTime() const = 0;
  virtual lang::Int get_buyMaxCount() const = 0;
  virtual const lang::Option<lang::Int>& get_maxFrequency() const = 0;
  virtual const lang::Option<lang::Int>& get_dailyStock() const = 0;
  virtual lang::Option<PriceKind> get_priceKind() const = 0;
  virtual lang::Int get_catalogPrice() const = 0;
  virtual lang::Int get_sellingPrice() const = 0;
  virtual const std::vector<ShopCostItemValues>& get_costItems() const = 0;
  virtual std::vector<ShopProductKind> get_productKinds() const = 0;
  // Ask this before reading the group figures below; a product without group info has none to
  // give.
  virtual bool shopAvailableGroupProduct() const = 0;
  virtual lang::Option<lang::Int> get_groupTotalStockQuantity() const = 0;
  virtual lang::Int get_groupTotalPurchaseNumber() const = 0;
  virtual bool get_productHasMultiStage() const = 0;
  virtual bool isWithinPeriod(time::AppTime now) const = 0;
  // Only the Fwd header of the state comes in here, which is enough to declare the return by
  // value. A caller that looks into the result includes ShopProductBuyableState.hpp itself, as the
  // sorter does.
  virtual player::ShopProductBuyableState canBuy(const player::PlayerPeek& player) const = 0;
  virtual bool checkBuyStockNumber(const player::PlayerPeek& player, lang::Int n) const = 0;
  virtual lang::Int getMaxBuyCount(const player::PlayerPeek& player) const = 0;
  virtual lang::Option<lang::Int> getMaxBuyCountToday() const = 0;
  virtual lang::Option<lang::Int> getMaxBuyDenominator() const = 0;
  virtual lang::Int getBuyCountCurrent() const = 0;
};

}  // namespace vavuzav::common::data::shop
