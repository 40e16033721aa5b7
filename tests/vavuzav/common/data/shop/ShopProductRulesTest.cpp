// One shop product: the purchase tests in their order (stock, contents,
// cost items, price), the contents of n units in 64 bits, the bounds of a
// purchase, the new and discount marks, the server's state and the group
// figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableState.hpp"
#include "vavuzav/common/data/shop/ManaShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductValuesTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::shop;
using State = vavuzav::common::data::player::ShopProductBuyableState;
using vavuzav::common::time::AppTime;
using vavuzav::master::generated::ItemId;
using vavuzav::remote::shop::getSalesList::ShopGetSalesListResponseItem;

// The special-pack and boss-coin products below carry this treasure id too: the class they are
// built as sets their rules, not the kind in the id.
const ProductIdKind kId{ProductIdKind::Treasure{{1}}};

// A row without price, cost items or stock limits. Its one content is experience, which never
// overflows, so it can be bought until a test adds a hindrance.
ShopProductValues productRow() {
  ShopProductValues v;
  v.name = "p";
  v.start_time = AppTime::make(1000);
  v.buy_max_count = 99;
  v.kind1 = lang::Some(ShopProductKind{ShopProductKind::Exp{10}});
  return v;
}

ShopProductValues priced(lang::Int stones) {
  auto v = productRow();
  v.price = lang::Some(ShopPriceValues{PriceKind::Stone, stones});
  return v;
}

// A server record with no counts for the month, the total or a group; a test that needs them sets
// them afterwards.
ShopGetSalesListResponseItem record(lang::Int stock, lang::Int today = 0) {
  ShopGetSalesListResponseItem r;
  r.stock_quantity = stock;
  r.today_purchase_num = today;
  return r;
}

// Starts with 300 paid and 1000 free stones: a price of 500 is covered by the sum of 1300 but is
// 200 short in paid stones alone.
struct Shop {
  Shop() { stones(300, 1000); }
  void stones(lang::Int paid, lang::Int free) {
    w.save->userInfo.vmoney.value = paid;
    w.save->userInfo.free_vmoney.value = free;
  }
  vztest::OwnedWorld w;
};

TEST(ShopProduct, PurchaseTestsInTheirOrder) {
  Shop t;
  const auto& p = *t.w.player;
  // Item 10 holds at most 0: any unit of it overflows.
  auto overflowing = priced(100000);
  // The price of 100000 is out of reach as well, so the expected Overflow shows that contents are
  // tested before the price.
  overflowing.kind2 = lang::Some(ShopProductKind{ShopProductKind::Item{{10}, 1}});
  auto daily = productRow();
  daily.daily_stock = lang::Some(3);
  auto costs = productRow();
  // The higher id sits in the first slot and the player lacks both items. The shortage names item
  // 4, so the costs are tested by id and not by slot.
  costs.cost_item1 = lang::Some(ShopCostItemValues{{9}, 1});
  costs.cost_item2 = lang::Some(ShopCostItemValues{{4}, 1});
  auto monthly = ShopProductValuesTools::copySharedFields<BossCoinShopValues>(productRow());
  monthly.monthly_stock = lang::Some(2);
  // A stock of -1 sets no limit, so the 2 units bought of the month's 2 are what sells this
  // product out.
  auto month = record(-1);
  month.this_month_purchase_num = lang::Some(2);
  auto onlyGrowth = productRow();
  onlyGrowth.kind2 = lang::Some(ShopProductKind{ShopProductKind::Character{{2001}, 3}});
  // The product is held by value as the base class, so a special-pack or boss-coin product keeps
  // only its base part here. The expected results therefore need the paid-only and monthly rules
  // to live in that part, not in overrides.
  struct Case {
    const char* what;
    ShopProductLogic product;
    lang::Option<ShopGetSalesListResponseItem> server;
    State expected;
  };
  const Case cases[] = {
      {"no stock left", ShopProductLogic(kId, productRow()), lang::Some(record(0)), State::OutOfStock{}},
      {"a negative stock is sold out too", ShopProductLogic(kId, productRow()), lang::Some(record(-2)), State::OutOfStock{}},
      {"a stock of -1 has no limit", ShopProductLogic(kId, productRow()), lang::Some(record(-1)), State::Possible{}},
      {"the day's units bought", ShopProductLogic(kId, daily), lang::Some(record(-1, 3)), State::OutOfStock{}},
      {"contents before costs", ShopProductLogic(kId, overflowing), lang::None, State::Overflow{}},
      {"experience and characters never overflow", ShopProductLogic(kId, onlyGrowth), lang::None, State::Possible{}},
      {"the lowest cost item short", ShopProductLogic(kId, costs), lang::None, State::CurrencyItemShortage{4}},
      {"a paid-only pack counts paid stones",
       SpecialPackShopProductLogic(kId, ShopProductValuesTools::copySharedFields<SpecialPackShopValues>(priced(500))),
       lang::None, State::StoneShortage{200, true}},
      {"the month's units bought", BossCoinShopProductLogic(kId, monthly), lang::Some(month), State::OutOfStock{}},
      {"another shop counts them all", ShopProductLogic(kId, priced(500)), lang::None, State::Possible{}},
  };
  // Each case is copied because applying the server's record changes the product and the table is
  // const.
  for (auto c : cases) {
    if (c.server.isSome()) c.product.applyResponse(c.server.get());
    EXPECT_EQ(c.product.canBuy(p), c.expected) << c.what;
  }
}

TEST(ShopProduct, ContentsOfManyUnitsAreCountedIn64Bits) {
  Shop t;
  auto v = productRow();
  v.kind1 = lang::Some(ShopProductKind{ShopProductKind::Item{{10}, 65536}});
  const ShopProductLogic product(kId, v);
  // 65536 x 65536 wraps to 0 in 32 bits, which any item would hold.
  EXPECT_FALSE(product.checkBuyStockNumber(*t.w.player, 65536));
  // The same number of units passes when the content is experience, so the refusal above comes
  // from the item and not from the size of the purchase.
  EXPECT_TRUE(ShopProductLogic(kId, productRow()).checkBuyStockNumber(*t.w.player, 65536));
}

TEST(ShopProduct, BoundsOfOnePurchase) {
  Shop t;
  // 1000 free stones at 300 each pay for 3 units, with 100 left over.
  t.stones(0, 1000);
  auto v = priced(300);
  EXPECT_EQ(ShopProductLogic(kId, v).getMaxBuyCount(*t.w.player), 3);
  // The product's own bound of 2 is below the 3 units the stones allow, and the smaller figure
  // wins.
  v.buy_max_count = 2;
  EXPECT_EQ(ShopProductLogic(kId, v).getMaxBuyCount(*t.w.player), 2);
  // Without a price there is nothing to divide, so the product's own bound is the answer. Without
  // a daily or total limit, the figures for today and the denominator stay empty.
  auto free = productRow();
  free.buy_max_count = 7;
  const ShopProductLogic unlimited(kId, free);
  EXPECT_EQ(unlimited.getMaxBuyCount(*t.w.player), 7);
  EXPECT_FALSE(unlimited.getMaxBuyCountToday().isSome());
  EXPECT_FALSE(unlimited.getMaxBuyDenominator().isSome());
  EXPECT_EQ(unlimited.getBuyCountCurrent(), 0);

  auto limited = productRow();
  limited.daily_stock = lang::Some(5);
  limited.max_frequency = lang::Some(4);
  ShopProductLogic product(kId, limited);
  // Today leaves 5 - 2 = 3 units, the total limit leaves 4 - 3 = 1 and the stock is 10, so one
  // unit can be bought.
  auto r = record(10, 2);
  r.total_purchase_num = 3;
  product.applyResponse(r);
  EXPECT_EQ(product.getMaxBuyCount(*t.w.player), 1);
  EXPECT_EQ(product.getMaxBuyCountToday(), lang::Some(1));
  // The smaller of the two limits is shown, 4 and not 5, and the count beside it has to belong to
  // the same limit.
  EXPECT_EQ(product.getMaxBuyDenominator(), lang::Some(4));
  EXPECT_EQ(product.getBuyCountCurrent(), 3);  // the total pairs with the smaller limit
  // A purchase is recorded in two steps, the count and the stock. The total then reaches its limit
  // of 4, which sells the product out although 9 units remain in stock.
  product.increasePurchaseNum(1);
  product.decreaseStock(1);
  EXPECT_EQ(product.totalPurchaseNum, 4);
  EXPECT_EQ(product.stockQuantity, lang::Some(9));
  EXPECT_EQ(product.canBuy(*t.w.player), State(State::OutOfStock{}));

  // Limits and counts bought at opposite ends of the range: what is left is
  // held at the range's end (-2^32 + 1 would wrap to 1, 2^32 - 1 to -1).
  struct Ends {
    lang::Int limit, bought, maxCount, maxToday;
    bool outOfStock;
  };
  // Limit minus bought goes below the range in the first case and above it in the second. There
  // the room left is held at INT32_MAX, and the row's bound of 99 decides the purchase count.
  for (const Ends c :
       {Ends{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, true}, Ends{INT32_MAX, INT32_MIN, 99, INT32_MAX, false}}) {
    auto row = productRow();
    row.max_frequency = lang::Some(c.limit);
    ShopProductLogic ends(kId, row);
    auto bought = record(-1);
    bought.total_purchase_num = c.bought;
    ends.applyResponse(bought);
    EXPECT_EQ(ends.canBuy(*t.w.player) == State(State::OutOfStock{}), c.outOfStock) << c.limit;
    EXPECT_EQ(ends.getMaxBuyCount(*t.w.player), c.maxCount) << c.limit;
    EXPECT_EQ(ends.getMaxBuyCountToday(), lang::Some(c.maxToday)) << c.limit;
  }
}

// The stone price against paid and free stones at the limits of 32 bits:
// met or not from the exact sum (a wrapped one would tell a player holding
// more than enough that they are short), the shortage held at the top of
// the range when a negative balance puts it past it, and the largest
// purchase from the exact sum.
TEST(ShopProduct, StonePricesAtTheLimits) {
  Shop t;
  const auto& p = *t.w.player;
  // The expected state serves two checks, canBuy and hasPlayerEnoughCost, while maxCount is what
  // getMaxBuyCount must give.
  struct Case {
    lang::Int paid, free, price;
    bool paidOnly;
    State expected;
    lang::Int maxCount;
  };
  // A count may be negative: a balance of INT32_MIN at price 100 gives INT32_MIN / 100, not 0. At
  // price 0 the count is 0, even where the purchase is possible, and a balance of -1 is still
  // short by 1.
  const Case cases[] = {
      {INT32_MAX, 1, INT32_MAX, false, State::Possible{}, 1},
      {INT32_MAX, INT32_MAX, INT32_MAX, false, State::Possible{}, 2},
      {INT32_MAX, 1, INT32_MAX, true, State::Possible{}, 1},
      {0, INT32_MAX, INT32_MAX, true, State::StoneShortage{INT32_MAX, true}, 0},
      {INT32_MIN, 0, 100, true, State::StoneShortage{INT32_MAX, true}, INT32_MIN / 100},
      {INT32_MIN, -1, 0, false, State::StoneShortage{INT32_MAX, false}, 0},
      {INT32_MIN + 1, -1, 0, false, State::StoneShortage{INT32_MAX, false}, 0},
      {INT32_MIN + 1, 0, 0, false, State::StoneShortage{INT32_MAX, false}, 0},
      {-1, 0, 0, false, State::StoneShortage{1, false}, 0},
      {0, 0, 0, false, State::Possible{}, 0},
      {0, -1, INT32_MAX, false, State::StoneShortage{INT32_MAX, false}, 0},
      // 2^31 units paid for at 1 each: the largest purchase is the product's
      // own bound, not the quotient wrapped to the smallest integer; a sum
      // below the range is short and never buys the largest count.
      {INT32_MAX, 1, 1, false, State::Possible{}, 99},
      {INT32_MIN, -1, 1, false, State::StoneShortage{INT32_MAX, false}, INT32_MIN},
  };
  for (const Case& c : cases) {
    // Both balances are set anew for each case, so nothing carries over from the one before.
    t.stones(c.paid, c.free);
    const auto row = priced(c.price);
    // Both branches end up as the base class, so the special pack is cut down to its base part and
    // the paid-only rule has to survive that.
    const ShopProductLogic product =
        c.paidOnly
            ? SpecialPackShopProductLogic(kId, ShopProductValuesTools::copySharedFields<SpecialPackShopValues>(row))
            : ShopProductLogic(kId, row);
    EXPECT_EQ(product.canBuy(p), c.expected) << c.paid << " + " << c.free << " for " << c.price;
    // Nothing but the price can refuse these products, so the cost test has to agree with canBuy.
    EXPECT_EQ(product.hasPlayerEnoughCost(p), c.expected == State(State::Possible{}))
        << c.paid << " + " << c.free << " for " << c.price;
    EXPECT_EQ(product.getMaxBuyCount(p), c.maxCount) << c.paid << " + " << c.free << " for " << c.price;
  }
}

// The server's purchase counts and stock moved by a purchase wrap at the
// limits of 32 bits.
TEST(ShopProduct, PurchaseCountsAndStockWrapAtTheLimits) {
  // One value serves for the day's, the month's and the total count, because all three start equal
  // and move by the same n.
  struct Case {
    lang::Int bought, stock, n, boughtAfter, stockAfter;
  };
  // Traced for the last case: INT32_MAX + INT32_MAX is 2^32 - 2, which wraps to -2, while the
  // stock falls to 0. A negative n moves both figures the other way.
  for (const Case c :
       {Case{INT32_MAX, INT32_MIN, 1, INT32_MIN, INT32_MAX}, Case{INT32_MIN, INT32_MAX, -1, INT32_MAX, INT32_MIN},
        Case{-1, 0, 1, 0, -1}, Case{0, 0, 0, 0, 0}, Case{INT32_MAX, INT32_MAX, INT32_MAX, -2, 0}}) {
    ShopProductLogic product(kId, productRow());
    auto r = record(c.stock, c.bought);
    r.this_month_purchase_num = lang::Some(c.bought);
    r.total_purchase_num = c.bought;
    product.applyResponse(r);
    product.increasePurchaseNum(c.n);
    product.decreaseStock(c.n);
    EXPECT_EQ(product.todayPurchaseNum, c.boughtAfter) << c.bought << " + " << c.n;
    EXPECT_EQ(product.thisMonthPurchaseNum, c.boughtAfter) << c.bought << " + " << c.n;
    EXPECT_EQ(product.totalPurchaseNum, c.boughtAfter) << c.bought << " + " << c.n;
    // A stock of 0 less 1 is kept as Some(-1). It is not turned into the empty option that a -1
    // sent by the server becomes.
    EXPECT_EQ(product.stockQuantity, lang::Some(c.stockAfter)) << c.stock << " - " << c.n;
  }
}

TEST(ShopProduct, NewFromTheGameDayOfItsStartAndDiscounts) {
  auto v = productRow();
  // This start still belongs to the game day that began at 05:00 the day before. Three days
  // counted from there end at 05:00 two days after the start's own date, and that last millisecond
  // is still new.
  v.start_time = AppTime::make(1704832200000.0);  // 04:30 server time, before the day's 05:00
  const ShopProductLogic product(kId, v);
  EXPECT_TRUE(product.isNew(AppTime::make(1705006800000.0), 3));  // 05:00 two days later
  EXPECT_FALSE(product.isNew(AppTime::make(1705006800001.0), 3));

  ShopProductLogic discounted(kId, priced(500));
  EXPECT_FALSE(discounted.isDiscounted());
  auto r = record(-1);
  // A discounted price equal to the catalogue price of 500 is not a discount; the 400 applied next
  // is.
  r.discounted_price = lang::Some(500);
  discounted.applyResponse(r);
  EXPECT_FALSE(discounted.isDiscounted());
  r.discounted_price = lang::Some(400);
  discounted.applyResponse(r);
  EXPECT_TRUE(discounted.isDiscounted());
  // The selling price follows the server, while the catalogue price stays that of the row.
  EXPECT_EQ(discounted.get_sellingPrice(), 400);
  EXPECT_EQ(discounted.get_catalogPrice(), 500);
  // A record without the month's count leaves it as it was.
  EXPECT_EQ(discounted.thisMonthPurchaseNum, 0);
  auto boss = ShopProductValuesTools::copySharedFields<BossCoinShopValues>(productRow());
  boss.monthly_stock = lang::Some(2);
  BossCoinShopProductLogic monthly(kId, boss);
  auto r2 = record(-1);
  r2.this_month_purchase_num = lang::Some(1);
  monthly.applyResponse(r2);
  // The second record has no count for the month, so the 1 from the first must survive. Resetting
  // it would give back a unit of the monthly stock of 2.
  monthly.applyResponse(record(-1));
  EXPECT_EQ(monthly.thisMonthPurchaseNum, 1);
}

TEST(ShopProduct, CostItemsByIdAndGroupFigures) {
  auto v = productRow();
  // Slots 1 and 3 are filled and slot 2 is empty. The list skips the gap and is sorted by id, so 4
  // comes before 9.
  v.cost_item1 = lang::Some(ShopCostItemValues{{9}, 1});
  v.cost_item3 = lang::Some(ShopCostItemValues{{4}, 2});
  ShopProductLogic product(kId, v);
  std::vector<lang::Int> ids;
  for (const auto& c : product.get_costItems()) ids.push_back(c.id.value);
  EXPECT_EQ(ids, (std::vector<lang::Int>{4, 9}));
  // No group information has been applied yet, and asking for it then is an error, not a zero.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { product.get_groupTotalPurchaseNumber(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3325);
  EXPECT_EQ(e->messageText(), "尝试在商品不分组的商店中获取分组信息");
  auto r = record(-1);
  // The values are 4 units bought by the group, a group stock of -1 that reads as no limit, and
  // the multi-stage mark.
  r.group_info = lang::Some(vavuzav::remote::shop::getSalesList::ShopGetSalesListResponseItemGroupInfo{4, -1, true});
  product.applyResponse(r);
  EXPECT_FALSE(product.get_groupTotalStockQuantity().isSome());
  EXPECT_EQ(product.get_groupTotalPurchaseNumber(), 4);
  EXPECT_TRUE(product.get_productHasMultiStage());
}

TEST(ShopProduct, AManaProductGivesItsWholeAmountUnderItsUiStrings) {
  // The test assets give a UI string back as its key followed by the parameters, so the checks
  // below see which key was chosen and what was passed to it.
  vztest::AbilityAssets assets;
  ManaShopValues row{};
  // The name and the contents use the sum, 1000 + 200 = 1200, while the description is given the
  // 1000 on its own.
  row.purchase_count = 1000;
  row.additional_count = 200;
  row.recommend_start_time = AppTime::make(5000);
  row.recommend_end_time = AppTime::make(6000);
  row.buy_max_count = 3;
  const ManaShopProductLogic product(ProductIdKind{ProductIdKind::ManaShopProduct{{4}}}, row, assets);
  EXPECT_EQ(product.get_name(), "mana_shop_product_name total_count=1200");
  // Finding the text at position 0 is a test of the beginning only, so whatever follows the count
  // is left open.
  EXPECT_EQ(product.get_description().rfind("mana_shop_product_description_additional purchase_count=1000", 0), 0u);
  // The short description is present but empty, which differs from having none.
  EXPECT_EQ(product.get_shortDescription(), lang::Some(std::string()));
  const auto kinds = product.get_productKinds();
  ASSERT_EQ(kinds.size(), 1u);
  EXPECT_EQ(kinds[0], ShopProductKind(ShopProductKind::Mana{1200}));
  EXPECT_TRUE(product.isWithinRecommendPeriod(AppTime::make(6000)));
  EXPECT_FALSE(product.isWithinRecommendPeriod(AppTime::make(6001)));
  // Without an additional amount the plain description key is used. The space that ends the
  // expected prefix matters: without it the longer key with "_additional" would match too.
  row.additional_count = 0;
  EXPECT_EQ(ManaShopProductLogic(ProductIdKind{ProductIdKind::ManaShopProduct{{4}}}, row, assets)
                .get_description()
                .rfind("mana_shop_product_description ", 0),
            0u);
}

}  // namespace
