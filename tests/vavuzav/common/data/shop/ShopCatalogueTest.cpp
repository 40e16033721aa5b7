// The shop catalogue: products over their rows, the server's product list
// in its order, special-pack recommendations, boss-coin categories, and the
// display order, whose purchase tests run once per product.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableState.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/shop/BossCoinShopCategoryLogic.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopKind.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"
#include "vavuzav/common/data/shop/ShopProductValuesTools.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"
#include "vavuzav/common/data/shop/ShopVocabularyTools.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponse.hpp"

namespace {

using namespace vavuzav::common::data::shop;
using vavuzav::common::time::AppTime;
using P = ProductIdKind;

// Columns that the treasure, boss-coin, special-pack and event-item tables have in common.
// columns() puts the id before them and a shop's own columns after them.
const std::vector<std::string> kShared = {
    "name", "description", "short_description", "thumbnail_id", "rarity", "price", "start_time", "end_time",
    "release_rank", "list_order", "buy_max_count", "max_frequency", "daily_stock", "cost_item1", "cost_item2",
    "cost_item3", "cost_item4", "kind1", "kind2", "kind3", "kind4", "kind5", "kind6"};

std::vector<std::string> columns(std::vector<std::string> extra) {
  std::vector<std::string> out{"#id"};
  out.insert(out.end(), kShared.begin(), kShared.end());
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

// The least a product needs in these tests. Price, cost items, contents and stock limits stay at
// their defaults, so a test sets what it depends on.
ShopProductValues row(lang::Int listOrder, double start = 1000) {
  ShopProductValues v;
  v.name = "p";
  v.start_time = AppTime::make(start);
  v.list_order = listOrder;
  v.buy_max_count = 9;
  return v;
}

// Fills the tables that the repository reads. Rows are deliberately out of id order, so a result
// in table order can be told from a sorted one.
struct Catalogue {
  Catalogue() {
    // Product 5 has the highest list order, 3 and 4 tie at 1, and 9 starts at 5000 and so is not
    // yet on sale at the 2000 used by the tests.
    t.put<TreasureShopTable>(vztest::csvSource<ShopProductValues>(
        columns({}), {{{"5"}, row(10)}, {{"3"}, row(1)}, {{"4"}, row(1)}, {{"9"}, row(1, 5000)}}));
    // The shared fields are copied into the boss-coin row type first, then its own fields are set.
    // A pickup event id marks a pickup product.
    auto boss = [](lang::Int category, lang::Option<lang::Int> pickup, double start = 1000) {
      auto v = ShopProductValuesTools::copySharedFields<BossCoinShopValues>(row(1, start));
      v.boss_coin_shop_category_id = category;
      v.boss_battle_multi_pickup_event_id = pickup;
      return v;
    };
    // Category 1 holds an ordinary and a pickup product, category 2 a pickup product that starts
    // at 9000, and category 3 no pickup product.
    t.put<BossCoinShopTable>(vztest::csvSource<BossCoinShopValues>(
        columns({"monthly_stock", "boss_coin_shop_category_id", "boss_battle_multi_pickup_event_id"}),
        {{{"1"}, boss(1, lang::None)},
         {{"2"}, boss(1, lang::Some(77))},
         {{"3"}, boss(2, lang::Some(78), 9000)},
         {{"4"}, boss(3, lang::None)}}));
    // Packs carry a string id besides the number, and the recommendation rows refer to packs by
    // that string.
    auto pack = [](std::string stringId) {
      auto v = ShopProductValuesTools::copySharedFields<SpecialPackShopValues>(row(1));
      v.string_id = std::move(stringId);
      return v;
    };
    t.put<SpecialPackShopTable>(vztest::csvSource<SpecialPackShopValues>(
        columns({"string_id", "special_exchange_campaign_id"}), {{{"1"}, pack("a")}, {{"2"}, pack("b")}}));
    // Pack "b" is recommended in both periods and "a" only in the second; between 2000 and 3000
    // nothing is recommended.
    t.put<SpecialPackShopRecommendTable>(vztest::csvSource<SpecialPackShopRecommendValues>(
        {"recommend_start", "recommend_end", "special_pack_ids"},
        {{{}, {AppTime::make(1000), AppTime::make(2000), {"b"}}},
         {{}, {AppTime::make(3000), AppTime::make(4000), {"a", "b"}}}}));
    // The table is present but has no rows, so a query for an event gives an empty list.
    t.put<EventItemShopTable>(vztest::csvSource<EventItemShopValues>(columns({"event"}), {}));
    // Category 3 has the lowest display order, while 1 and 2 tie at 5, which leaves their order to
    // the pickup products and the id.
    t.put<BossCoinShopCategoryTable>(vztest::csvSource<BossCoinShopCategoryValues>(
        {"#id", "need_viewable_quest", "header_background_image", "display_order", "banner_image"},
        {{{"3"}, {lang::None, "h", 1, "b"}}, {{"1"}, {lang::None, "h", 5, "b"}}, {{"2"}, {lang::None, "h", 5, "b"}}}));
  }
  ShopProductRepository repo() const { return ShopProductRepository(w.assets); }
  // The cast to a reference throws if an element is not a ShopProductLogic. Only the plain number
  // is kept, so ids from different shops look alike.
  std::vector<lang::Int> ids(const std::vector<std::shared_ptr<ShopProductPeek>>& products) const {
    std::vector<lang::Int> out;
    for (const auto& p : products) out.push_back(ProductIdKindTools::toInt(dynamic_cast<ShopProductLogic&>(*p).id));
    return out;
  }
  vztest::OwnedWorld w;
  // Refers into w, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  vztest::AbilityAssets& t = *w.assets;
};

TEST(ShopCatalogue, ProductsOfAShopAndOfItsParts) {
  const Catalogue c;
  const auto repo = c.repo();
  // Products come back in the order of the rows, and 9 is included although it has not started.
  EXPECT_EQ(c.ids(repo.getAllProducts(ShopKind{ShopKind::Treasure{}})), (std::vector<lang::Int>{5, 3, 4, 9}));
  EXPECT_EQ(c.ids(repo.getProductsWithinPeriod(ShopKind{ShopKind::Treasure{}}, AppTime::make(2000))),
            (std::vector<lang::Int>{5, 3, 4}));
  // A boss-coin shop is asked for by category, so products 3 and 4 of the other categories are
  // left out.
  EXPECT_EQ(c.ids(repo.getAllProducts(ShopKind{ShopKind::BossCoin{1}})), (std::vector<lang::Int>{1, 2}));
  const vavuzav::common::data::quest::event::EventIdKind event{
      vavuzav::common::data::quest::event::EventIdKind::RankingEvent{{3}}};
  EXPECT_TRUE(repo.getAllProducts(ShopKind{ShopKind::EventItem{event}}).empty());
  EXPECT_FALSE(repo.existsEventItem(event));
  // The kind in the id decides the class of the product, and a special pack needs its own because
  // it is priced in paid stones.
  EXPECT_TRUE(dynamic_cast<SpecialPackShopProductLogic*>(repo.getProduct(P{P::SpecialPack{{1}}}).get()));
}

TEST(ShopCatalogue, TheServersListInItsOrder) {
  const Catalogue c;
  const auto repo = c.repo();
  // A response without a sales list counts as an empty list, not as an error.
  vavuzav::remote::shop::getSalesList::ShopGetSalesListResponse response;
  EXPECT_TRUE(repo.getProductsByRemoteResponse(response).empty());
  auto entry = [](lang::Int shop, lang::Int item, lang::Int stock) {
    vavuzav::remote::shop::getSalesList::ShopGetSalesListResponseItem e;
    e.shop_type = {shop};
    e.shop_item_id = item;
    e.stock_quantity = stock;
    return e;
  };
  // Shop type 2 leads to a treasure product and 7 to a boss-coin one, while the entry of type 99
  // is skipped. The same treasure is listed twice on purpose, with stocks 3 and 0.
  response.sales_list = lang::Some(std::vector{entry(2, 4, 3), entry(7, 2, -1), entry(2, 4, 0), entry(99, 1, 1)});
  const auto products = repo.getProductsByRemoteResponse(response);
  ASSERT_EQ(products.size(), 3u);
  // Each entry gets a product object of its own: the later entry with stock 0 does not overwrite
  // the 3 given here.
  EXPECT_EQ(products[0]->stockQuantity, lang::Some(3));
  EXPECT_EQ(products[0]->id, P(P::Treasure{{4}}));
  EXPECT_EQ(products[1]->id, P(P::BossCoin{{2}}));
  // The server's -1 stands for no limit and is kept as an empty option.
  EXPECT_FALSE(products[1]->stockQuantity.isSome());
  EXPECT_EQ(products[2]->stockQuantity, lang::Some(0));
}

TEST(ShopCatalogue, RecommendedPacksAndCategories) {
  const Catalogue c;
  const auto repo = c.repo();
  // Pack 2 is "b". 2000 is the end of the first period and 3000 the start of the second, and both
  // ends count as inside.
  EXPECT_TRUE(repo.isSpecialPackRecommended(2, AppTime::make(2000)));
  EXPECT_TRUE(repo.isSpecialPackRecommended(2, AppTime::make(3000)));
  EXPECT_FALSE(repo.isSpecialPackRecommended(1, AppTime::make(2000)));
  EXPECT_FALSE(repo.isSpecialPackRecommended(2, AppTime::make(2500)));
  // Category 2's pickup product is not on sale yet: no pickup category.
  std::vector<lang::Int> order;
  // Category 1 comes first through its pickup product in spite of display order 5. Then 3 with
  // order 1 goes before 2 with order 5.
  for (const auto& cat : repo.getBossCoinShopCategories(AppTime::make(2000))) order.push_back(cat->id);
  EXPECT_EQ(order, (std::vector<lang::Int>{1, 3, 2}));
  order.clear();
  // At 9000 the pickup product of category 2 starts, so 1 and 2 both go ahead of 3. They tie at
  // display order 5, and the lower id wins.
  for (const auto& cat : repo.getBossCoinShopCategories(AppTime::make(9000))) order.push_back(cat->id);
  EXPECT_EQ(order, (std::vector<lang::Int>{1, 2, 3}));
}

// A product that counts its purchase tests.
class Counted final : public ShopProductLogic {
 public:
  // Keeps a reference to the caller's counter, so many products add to one total and the counter
  // must outlive them.
  Counted(lang::Int id, lang::Int listOrder, int& calls)
      : ShopProductLogic(P{P::Treasure{{id}}}, row(listOrder)), calls_(calls) {}
  vavuzav::common::data::player::ShopProductBuyableState canBuy(
      const vavuzav::common::data::player::PlayerPeek& player) const override {
    // The method is const, but the reference member can still be counted up through.
    ++calls_;
    // Passes on the real answer, so counting does not change the order.
    return ShopProductLogic::canBuy(player);
  }

 private:
  int& calls_;
};

TEST(ShopCatalogue, DisplayOrder) {
  const Catalogue c;
  const auto repo = c.repo();
  const vavuzav::common::data::config::ConfigLogic config(c.w.assets);
  const auto now = AppTime::make(2000);
  // Takes its list by value and returns plain ids, so a test compares numbers.
  auto sorted = [&](std::vector<std::shared_ptr<ShopProductPeek>> products) {
    return c.ids(repo.sortProducts(products, *c.w.player, now, config));
  };
  // 5 (list order 10) sold out goes after 3 (list order 1).
  auto soldOut = repo.getProductLogic(P{P::Treasure{{5}}});
  auto buyable = repo.getProductLogic(P{P::Treasure{{3}}});
  // Neither product is sold out yet, so the higher list order goes first: 10 before 1.
  EXPECT_EQ(sorted({buyable, repo.getProductLogic(P{P::Treasure{{5}}})}), (std::vector<lang::Int>{5, 3}));
  vavuzav::remote::shop::getSalesList::ShopGetSalesListResponseItem none;
  none.stock_quantity = 0;
  // From here on this object has no stock left, which weighs more than its higher list order.
  soldOut->applyResponse(none);
  const std::vector<std::shared_ptr<ShopProductPeek>> given{soldOut, buyable};
  EXPECT_EQ(sorted(given), (std::vector<lang::Int>{3, 5}));
  EXPECT_EQ(c.ids(given), (std::vector<lang::Int>{5, 3}));  // the caller's list as it was
  // Equal list orders by id; a pickup boss-coin product first.
  EXPECT_EQ(sorted({repo.getProduct(P{P::Treasure{{4}}}), repo.getProduct(P{P::Treasure{{3}}})}),
            (std::vector<lang::Int>{3, 4}));
  // Both have list order 1 and the id alone would give 1, 2; product 2 leads because it belongs to
  // a pickup event.
  EXPECT_EQ(sorted({repo.getProduct(P{P::BossCoin{{1}}}), repo.getProduct(P{P::BossCoin{{2}}})}),
            (std::vector<lang::Int>{2, 1}));

  int calls = 0;
  std::vector<std::shared_ptr<ShopProductPeek>> many;
  // List orders run from 0 to 4 in turn. The highest, 4, belongs to ids 4, 9, 14 and so on, so the
  // tie at the top is settled by id.
  for (lang::Int i = 0; i < 64; ++i) many.push_back(std::make_shared<Counted>(i, i % 5, calls));
  const auto order = sorted(many);
  EXPECT_EQ(calls, 64);  // once per product, not twice per comparison
  ASSERT_EQ(order.size(), 64u);
  EXPECT_EQ(order.front(), 4);  // the highest list order, lowest id
}

}  // namespace
