/*
 * Holds the purchase rules shared by the shop products. The master row in values gives prices,
 * contents and limits, while the stock, purchase counters and discount come from applyResponse and
 * are moved on locally by increasePurchaseNum and decreaseStock. From both, canBuy reports the
 * first obstacle to buying one unit, and the getMaxBuyCount family narrows a count limit by limit
 * through getMinCount. The derived products at the end convert their own rows to the shared shape
 * and add what that shape lacks.
 */
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "lang/IntSaturate.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableState.hpp"
#include "vavuzav/common/data/shop/ShopProductKind.hpp"
#include "vavuzav/common/data/shop/ShopProductValuesTools.hpp"
#include "vavuzav/common/data/shop/ShopVocabularyTools.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::shop {

namespace {

using State = player::ShopProductBuyableState;
constexpr double kDayMs = 86400000.0;

// Whether c x n of one entry fits; a product beyond 32 bits never does.
bool fits(const player::PlayerPeek& player, const ShopProductKind& kind, lang::Int n) {
  // Multiplies in 64 bits before narrowing: 100000 x 50000 is 5000000000, above 2147483647, so it
  // yields None instead of a wrapped count that might seem to fit.
  auto total = [n](lang::Int c) -> lang::Option<lang::Int> {
    const std::int64_t t = static_cast<std::int64_t>(c) * n;
    if (t > std::numeric_limits<lang::Int>::max() || t < std::numeric_limits<lang::Int>::min()) return lang::None;
    return lang::Some(static_cast<lang::Int>(t));
  };
  if (const auto* item = kind.getIf<ShopProductKind::Item>()) {
    const auto t = total(item->count);
    return t.isSome() && player.canGetItem(item->id, t.get());
  }
  if (const auto* mana = kind.getIf<ShopProductKind::Mana>()) {
    const auto t = total(mana->count);
    return t.isSome() && player.canGetMana(t.get());
  }
  if (const auto* equipment = kind.getIf<ShopProductKind::Equipment>()) {
    const auto t = total(equipment->count);
    return t.isSome() && player.canGetEquipment(equipment->id, t.get());
  }
  // The remaining kinds have no capacity test here and fit for any n.
  return true;
}

}  // namespace

ShopProductLogic::ShopProductLogic(ProductIdKind productId, ShopProductValues row)
    : id(std::move(productId)), values(std::move(row)) {}

lang::Option<PriceKind> ShopProductLogic::get_priceKind() const {
  if (!values.price.isSome()) return lang::None;
  return lang::Some(values.price.get().kind);
}

lang::Int ShopProductLogic::get_catalogPrice() const { return values.price.isSome() ? values.price.get().count : 0; }

// A discounted price counts as soon as it is present, so a discounted price of 0 means 0 and does
// not fall back to the catalog price.
lang::Int ShopProductLogic::get_sellingPrice() const {
  return discountedPrice.isSome() ? discountedPrice.get() : get_catalogPrice();
}

// Built on the first call and kept, so the returned reference points into the product itself.
// Sorting by id fixes the order in which shortages are found; equal ids keep their slot order.
const std::vector<ShopCostItemValues>& ShopProductLogic::get_costItems() const {
  if (!costItems_.isSome()) {
    std::vector<ShopCostItemValues> items;
    for (const auto* c : {&values.cost_item1, &values.cost_item2, &values.cost_item3, &values.cost_item4}) {
      if (c->isSome()) items.push_back(c->get());
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const ShopCostItemValues& a, const ShopCostItemValues& b) { return a.id < b.id; });
    costItems_ = lang::Some(std::move(items));
  }
  return costItems_.get();
}

// Empty slots are skipped, so filling only kind1 and kind3 gives two entries in that order.
std::vector<ShopProductKind> ShopProductLogic::get_productKinds() const {
  std::vector<ShopProductKind> kinds;
  for (const auto* k : {&values.kind1, &values.kind2, &values.kind3, &values.kind4, &values.kind5, &values.kind6}) {
    if (k->isSome()) kinds.push_back(k->get());
  }
  return kinds;
}

// The group getters all pass through here, so calling one on a product without group information
// throws 3325 and yields no default.
const remote::shop::getSalesList::ShopGetSalesListResponseItemGroupInfo& ShopProductLogic::group() const {
  if (!groupInfo.isSome()) throw error::ClientError(3325, "尝试在商品不分组的商店中获取分组信息");
  return groupInfo.get();
}

// Any negative stock becomes None, while 0 stays a real quantity of nothing left.
lang::Option<lang::Int> ShopProductLogic::get_groupTotalStockQuantity() const {
  const lang::Int stock = group().group_total_stock_quantity;
  if (stock < 0) return lang::None;
  return lang::Some(stock);
}

lang::Int ShopProductLogic::get_groupTotalPurchaseNumber() const { return group().group_total_purchase_num; }
bool ShopProductLogic::get_productHasMultiStage() const { return group().multi_stage; }

// Both bounds are included, and a product without an end time stays on sale once started.
bool ShopProductLogic::isWithinPeriod(time::AppTime now) const {
  return values.start_time <= now && (!values.end_time.isSome() || now <= values.end_time.get());
}

// Counts from the start of the day the sale opens, not from the opening moment: with 3 days, a
// 15:00 opening gains no extra 15 hours. The last millisecond is included, and a time before the
// opening also passes.
bool ShopProductLogic::isNew(time::AppTime now, lang::Int days) const {
  const auto dayStart = tools::DateUtil::getTodayStartDateTime(values.start_time);
  return now.ms() <= dayStart.ms() + days * kDayMs;
}

bool ShopProductLogic::isDiscounted() const {
  return discountedPrice.isSome() && discountedPrice.get() != get_catalogPrice();
}

// Requires a price; callers test for one first. The total is 64-bit, so comparisons with a price
// need no narrowing.
std::int64_t ShopProductLogic::ownedCurrency(const player::PlayerPeek& player) const {
  return PriceKindTools::getOwnedCurrencyTotal(values.price.get().kind, isPaidOnly, player);
}

bool ShopProductLogic::hasPlayerEnoughCost(const player::PlayerPeek& player) const {
  if (values.price.isSome() && ownedCurrency(player) < get_sellingPrice()) return false;
  for (const auto& c : get_costItems()) {
    if (player.getItemNumber(c.id) < c.count) return false;
  }
  return true;
}

// The order of the tests decides which reason is reported when several apply: stock and purchase
// limits, then room for the contents, then cost items, then currency. The sale period is not
// tested here.
player::ShopProductBuyableState ShopProductLogic::canBuy(const player::PlayerPeek& player) const {
  // A missing limit is never reached; with a limit of 3, the third purchase reaches it.
  auto reached = [](const lang::Option<lang::Int>& limit, lang::Int bought) {
    return limit.isSome() && bought >= limit.get();
  };
  if (stockQuantity.isSome() && stockQuantity.get() <= 0) return State::OutOfStock{};
  if (reached(values.daily_stock, todayPurchaseNum) || reached(monthlyStock, thisMonthPurchaseNum) ||
      reached(values.max_frequency, totalPurchaseNum)) {
    return State::OutOfStock{};
  }
  for (const auto& kind : get_productKinds()) {
    if (!fits(player, kind, 1)) return State::Overflow{};
  }
  // As the items are sorted, the shortage names the lowest id that falls short.
  for (const auto& c : get_costItems()) {
    if (player.getItemNumber(c.id) < c.count) return State::CurrencyItemShortage{c.id.value};
  }
  if (values.price.isSome()) {
    const std::int64_t owned = ownedCurrency(player);
    const lang::Int price = get_sellingPrice();
    if (owned < price) {
      // A new price kind needs its own case, or its shortage would drop through to Possible.
      switch (values.price.get().kind) {
        case PriceKind::Stone:
          // A negative balance may put the shortage past the integer
          // range: it is then the largest amount, never a wrapped one.
          return State::StoneShortage{lang::saturate(price - owned), isPaidOnly};
        case PriceKind::Mana:
          return State::ManaShortage{};
        case PriceKind::BondToken:
          return State::BondTokenShortage{};
      }
    }
  }
  return State::Possible{};
}

// Tests room for n units only; price, stock and limits are left to the other methods.
bool ShopProductLogic::checkBuyStockNumber(const player::PlayerPeek& player, lang::Int n) const {
  for (const auto& kind : get_productKinds()) {
    if (!fits(player, kind, n)) return false;
  }
  return true;
}

// An empty bound takes the value as it is, so a chain of calls can start from None. The minimum is
// taken before truncation: bound 10 and value 7.5 give 7.
lang::Option<lang::Int> ShopProductLogic::getMinCount(const lang::Option<lang::Int>& bound, double value) {
  const double m = bound.isSome() ? std::min(static_cast<double>(bound.get()), value) : value;
  // Held, not wrapped: a quotient or a limit left past the integer range
  // is the range's end, as the purchase test decides on exact values.
  return lang::Some(math::tolerantTruncSaturated(m));
}

// Owning 1000 at a price of 300 gives 3, and 5 of an item costing 2 each lowers that to 2. Room
// for the contents is not considered, and a counter past its limit makes the result negative.
lang::Int ShopProductLogic::getMaxBuyCount(const player::PlayerPeek& player) const {
  auto quotient = [](std::int64_t owned, lang::Int each) -> double {
    return each == 0 ? 0.0 : static_cast<double>(owned) / each;
  };
  lang::Option<lang::Int> bound;
  if (values.price.isSome()) bound = getMinCount(bound, quotient(ownedCurrency(player), get_sellingPrice()));
  for (const auto& c : get_costItems()) bound = getMinCount(bound, quotient(player.getItemNumber(c.id), c.count));
  // Applied unconditionally, which guarantees that the final get() has a value.
  bound = getMinCount(bound, values.buy_max_count);
  // Differences in doubles: a limit far below what was bought stays negative.
  auto left = [](lang::Int limit, lang::Int bought) { return static_cast<double>(limit) - bought; };
  if (stockQuantity.isSome()) bound = getMinCount(bound, stockQuantity.get());
  if (values.daily_stock.isSome()) bound = getMinCount(bound, left(values.daily_stock.get(), todayPurchaseNum));
  if (monthlyStock.isSome()) bound = getMinCount(bound, left(monthlyStock.get(), thisMonthPurchaseNum));
  if (values.max_frequency.isSome()) bound = getMinCount(bound, left(values.max_frequency.get(), totalPurchaseNum));
  return bound.get();
}

// Leaves out currency, cost items and the per-purchase maximum, so None means no stock or purchase
// limit is set. Stock 8 with 2 bought of a daily 5 gives 3.
lang::Option<lang::Int> ShopProductLogic::getMaxBuyCountToday() const {
  lang::Option<lang::Int> bound;
  auto left = [](lang::Int limit, lang::Int bought) { return static_cast<double>(limit) - bought; };
  if (stockQuantity.isSome()) bound = getMinCount(bound, stockQuantity.get());
  if (values.daily_stock.isSome()) bound = getMinCount(bound, left(values.daily_stock.get(), todayPurchaseNum));
  if (monthlyStock.isSome()) bound = getMinCount(bound, left(monthlyStock.get(), thisMonthPurchaseNum));
  if (values.max_frequency.isSome()) bound = getMinCount(bound, left(values.max_frequency.get(), totalPurchaseNum));
  return bound;
}

// Compares the limits themselves, without subtracting purchases: daily 5 and monthly 20 give 5.
lang::Option<lang::Int> ShopProductLogic::getMaxBuyDenominator() const {
  lang::Option<lang::Int> bound;
  for (const auto* limit : {&values.daily_stock, &monthlyStock, &values.max_frequency}) {
    if (limit->isSome()) bound = getMinCount(bound, limit->get());
  }
  return bound;
}

// The last limit present wins, so the total count overrides the monthly one, and that the daily
// one; without limits it is 0.
lang::Int ShopProductLogic::getBuyCountCurrent() const {
  lang::Int current = 0;
  if (values.daily_stock.isSome()) current = todayPurchaseNum;
  if (monthlyStock.isSome()) current = thisMonthPurchaseNum;
  if (values.max_frequency.isSome()) current = totalPurchaseNum;
  return current;
}

void ShopProductLogic::applyResponse(const remote::shop::getSalesList::ShopGetSalesListResponseItem& record) {
  // The record's -1 means unlimited, held as None so that the stock tests skip it.
  stockQuantity = record.stock_quantity == -1 ? lang::Option<lang::Int>() : lang::Some(record.stock_quantity);
  todayPurchaseNum = record.today_purchase_num;
  // A record without a monthly count leaves the previous one standing, unlike the optional
  // discount and group fields, which are cleared when absent.
  if (record.this_month_purchase_num.isSome()) thisMonthPurchaseNum = record.this_month_purchase_num.get();
  totalPurchaseNum = record.total_purchase_num;
  discountId = record.discount_id.isSome() ? lang::Some(record.discount_id.get().value) : lang::Option<lang::Int>();
  discountRate = record.discount_rate;
  discountedPrice = record.discounted_price;
  groupInfo = record.group_info;
}

// One purchase counts towards the daily, monthly and total limits alike, so the three counters
// move together.
void ShopProductLogic::increasePurchaseNum(lang::Int n) {
  todayPurchaseNum = lang::wrapAdd(todayPurchaseNum, n);
  thisMonthPurchaseNum = lang::wrapAdd(thisMonthPurchaseNum, n);
  totalPurchaseNum = lang::wrapAdd(totalPurchaseNum, n);
}

// Unlimited stock stays None and is never turned into a number.
void ShopProductLogic::decreaseStock(lang::Int n) {
  if (stockQuantity.isSome()) stockQuantity = lang::Some(lang::wrapSub(stockQuantity.get(), n));
}

SpecialPackShopProductLogic::SpecialPackShopProductLogic(ProductIdKind productId, SpecialPackShopValues row)
    : ShopProductLogic(std::move(productId), ShopProductValuesTools::toProductValues(row)), row_(std::move(row)) {
  // Passed on to the currency lookup and reported in the stone shortage; it is inherited, so it
  // can only be set in the body.
  isPaidOnly = true;
}

EventItemShopProductLogic::EventItemShopProductLogic(ProductIdKind productId, EventItemShopValues row)
    : ShopProductLogic(std::move(productId), ShopProductValuesTools::toProductValues(row)), row_(std::move(row)) {}

BossCoinShopProductLogic::BossCoinShopProductLogic(ProductIdKind productId, const BossCoinShopValues& row)
    : ShopProductLogic(std::move(productId), ShopProductValuesTools::toProductValues(row)),
      categoryId(row.boss_coin_shop_category_id),
      bossBattleMultiPickupEventId(row.boss_battle_multi_pickup_event_id) {
  // Joins the daily and total limits in canBuy and the count methods; products that leave it None
  // skip the monthly test.
  monthlyStock = row.monthly_stock;
}

}  // namespace vavuzav::common::data::shop
