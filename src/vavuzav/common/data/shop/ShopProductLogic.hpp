#pragma once
// One shop product as the player sees it: its master row joined with what
// the server reports for the player (stock, units bought this game day,
// this month and in all, discount, group). Decides whether it is on sale,
// new or discounted, what it costs, whether it may be bought and why not,
// and how many units at most; the server performs the purchase.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/shop/BossCoinShopValues.hpp"
#include "vavuzav/common/data/shop/EventItemShopValues.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopProductPeek.hpp"
#include "vavuzav/common/data/shop/ShopProductValues.hpp"
#include "vavuzav/common/data/shop/SpecialPackShopValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponseItem.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponseItemGroupInfo.hpp"

namespace vavuzav::common::data::shop {

class ShopProductLogic : public virtual ShopProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ShopProductLogic";

  ShopProductLogic(ProductIdKind id, ShopProductValues values);

  const std::string& get_name() const override { return values.name; }
  const std::string& get_description() const override { return values.description; }
  const lang::Option<std::string>& get_shortDescription() const override { return values.short_description; }
  const std::string& get_thumbnailPath() const override { return values.thumbnail_id; }
  lang::Int get_rarity() const override { return values.rarity; }
  time::AppTime get_startTime() const override { return values.start_time; }
  const lang::Option<time::AppTime>& get_endTime() const override { return values.end_time; }
  lang::Int get_buyMaxCount() const override { return values.buy_max_count; }
  const lang::Option<lang::Int>& get_maxFrequency() const override { return values.max_frequency; }
  const lang::Option<lang::Int>& get_dailyStock() const override { return values.daily_stock; }
  lang::Int get_baseListOrder() const { return values.list_order; }

  lang::Option<PriceKind> get_priceKind() const override;
  lang::Int get_catalogPrice() const override;
  // The server's discounted price when it sent one.
  lang::Int get_sellingPrice() const override;
  // By item id, built once.
  const std::vector<ShopCostItemValues>& get_costItems() const override;
  std::vector<ShopProductKind> get_productKinds() const override;

  bool shopAvailableGroupProduct() const override { return groupInfo.isSome(); }
  // 3325 without group info; a negative group stock reads as none.
  lang::Option<lang::Int> get_groupTotalStockQuantity() const override;
  lang::Int get_groupTotalPurchaseNumber() const override;
  bool get_productHasMultiStage() const override;

  bool isWithinPeriod(time::AppTime now) const override;
  // Until `days` game days after the start of the game day of its start.
  bool isNew(time::AppTime now, lang::Int days) const;
  bool isDiscounted() const;
  bool hasPlayerEnoughCost(const player::PlayerPeek& player) const;

  // Stock, day, month, total; contents; cost items; price: the first test
  // that fails, or Possible.
  player::ShopProductBuyableState canBuy(const player::PlayerPeek& player) const override;
  // Whether n units' contents fit.
  bool checkBuyStockNumber(const player::PlayerPeek& player, lang::Int n) const override;
  lang::Int getMaxBuyCount(const player::PlayerPeek& player) const override;
  lang::Option<lang::Int> getMaxBuyCountToday() const override;
  lang::Option<lang::Int> getMaxBuyDenominator() const override;
  lang::Int getBuyCountCurrent() const override;
  // The smaller of the two, tolerantly truncated and held to the integer
  // range.
  static lang::Option<lang::Int> getMinCount(const lang::Option<lang::Int>& bound, double value);

  // The server's state of the product; -1 stock is no stock limit.
  void applyResponse(const remote::shop::getSalesList::ShopGetSalesListResponseItem& record);
  // After the server confirmed a purchase of n units.
  void increasePurchaseNum(lang::Int n);
  void decreaseStock(lang::Int n);

  const ProductIdKind id;
  const ShopProductValues values;
  lang::Option<lang::Int> stockQuantity;
  lang::Int todayPurchaseNum = 0;
  lang::Int thisMonthPurchaseNum = 0;
  lang::Int totalPurchaseNum = 0;
  lang::Option<lang::Int> monthlyStock;
  lang::Option<lang::Int> discountId;
  lang::Option<double> discountRate;
  lang::Option<lang::Int> discountedPrice;
  bool isPaidOnly = false;
  lang::Option<remote::shop::getSalesList::ShopGetSalesListResponseItemGroupInfo> groupInfo;
  bool forceListCellUseCostItemLayout = false;

 private:
  // The exact paid and free sum the price is met from.
  std::int64_t ownedCurrency(const player::PlayerPeek& player) const;
  const remote::shop::getSalesList::ShopGetSalesListResponseItemGroupInfo& group() const;

  mutable lang::Option<std::vector<ShopCostItemValues>> costItems_;
};

// Special packs count paid stones only.
class SpecialPackShopProductLogic final : public ShopProductLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.SpecialPackShopProductLogic";
  SpecialPackShopProductLogic(ProductIdKind id, SpecialPackShopValues row);
  lang::Int get_special_exchange_campaign_id() const { return row_.special_exchange_campaign_id; }
  const std::string& get_stringId() const { return row_.string_id; }

 private:
  SpecialPackShopValues row_;
};

class EventItemShopProductLogic final : public ShopProductLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.EventItemShopProductLogic";
  EventItemShopProductLogic(ProductIdKind id, EventItemShopValues row);
  const quest::event::EventIdKind& get_eventId() const { return row_.event; }

 private:
  EventItemShopValues row_;
};

// A month's stock, a category and perhaps a multi-play pickup event.
class BossCoinShopProductLogic final : public ShopProductLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.BossCoinShopProductLogic";
  BossCoinShopProductLogic(ProductIdKind id, const BossCoinShopValues& row);

  const lang::Int categoryId;
  const lang::Option<lang::Int> bossBattleMultiPickupEventId;
};

// General-shop products are listed in their cost-item layout.
class GeneralShopProductLogic final : public ShopProductLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.GeneralShopProductLogic";
  GeneralShopProductLogic(ProductIdKind id, ShopProductValues values) : ShopProductLogic(id, std::move(values)) {
    forceListCellUseCostItemLayout = true;
  }
};

}  // namespace vavuzav::common::data::shop
