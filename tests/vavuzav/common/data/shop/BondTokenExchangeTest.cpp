// The bond-token exchange: stock left from the player's count (below 0
// too), stock before the price, and the server's list in display order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeProductLogic.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeProductRepository.hpp"
#include "vavuzav/common/data/shop/ExchangeTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/exchange/ExchangeBondTokenInfo.hpp"

namespace {

using namespace vavuzav::common::data::shop;
using vavuzav::common::time::AppTime;
using vavuzav::remote::exchange::ExchangeBondTokenInfo;

// Both tests start from this world: four products whose rows stand in the order 3, 6, 1, 4, on
// offer from 1000 to 2000. The save is reached through a pointer, so a test can still change the
// balance of a const fixture.
struct BondTokens {
  BondTokens() {
    vztest::putItemTables(*w.assets);
    auto row = [](lang::Int stock, lang::Int cost) {
      return BondTokenExchangeValues{stock, AppTime::make(1000), AppTime::make(2000), cost};
    };
    // Equipment 1, 4 and 6 are of rarity 3, equipment 3 of rarity 4.
    w.assets->put<BondTokenExchangeTable>(vztest::csvSource<BondTokenExchangeValues>(
        {"#id", "stock", "start_time", "end_time", "cost"},
        {{{"3"}, row(1, 10)}, {{"6"}, row(2, 10)}, {{"1"}, row(2, 10)}, {{"4"}, row(1, 5)}}));
    // Ten tokens are exactly the cost of products 3, 6 and 1, so taking away a single token makes
    // them unaffordable.
    w.save->userInfo.bond_token.value = 10;
  }
  vztest::OwnedWorld w;
};

TEST(BondTokenExchange, StockBeforeThePrice) {
  const BondTokens t;
  const BondTokenExchangeProductRepository repo(t.w.assets);
  const auto& p = *t.w.player;
  auto product = repo.getProduct({1});
  EXPECT_EQ(product->canBuy(p), BondTokenExchangePossibility::Possible);  // exactly the price
  // The response carries the units already bought, not the units left: the row's stock of 2 less 2
  // bought gives 0.
  product->applyResponse({{1}, 2});
  EXPECT_EQ(product->get_stock(), 0);
  EXPECT_EQ(product->canBuy(p), BondTokenExchangePossibility::OutOfStock);
  // A third unit bought out of 2 leaves -1. The figure is not held at 0, so the sold-out test has
  // to cover negative stock as well.
  product->increasePurchaseNum(1);
  EXPECT_EQ(product->get_stock(), -1);
  EXPECT_EQ(product->canBuy(p), BondTokenExchangePossibility::OutOfStock);
  t.w.save->userInfo.bond_token.value = 9;
  // Product 6 still has its 2 units, so 9 tokens against a cost of 10 is what refuses it.
  EXPECT_EQ(repo.getProduct({6})->canBuy(p), BondTokenExchangePossibility::BondTokenShortage);
  // The end time itself still belongs to the period.
  EXPECT_TRUE(product->isWithinPeriod(AppTime::make(2000)));
  EXPECT_FALSE(product->isWithinPeriod(AppTime::make(2001)));
}

TEST(BondTokenExchange, TheServersProductsInDisplayOrder) {
  const BondTokens t;
  const BondTokenExchangeProductRepository repo(t.w.assets);
  EXPECT_TRUE(repo.getProductsByRemoteResponse({}).empty());
  const auto list = repo.getProductsByRemoteResponse({{{3}, 0}, {{6}, 1}, {{1}, 0}, {{4}, 1}});
  std::vector<lang::Int> ids;
  for (const auto& product : list) ids.push_back(product->id.value);
  // The cheaper first; at equal price the lower rarity, then the lower id.
  EXPECT_EQ(ids, (std::vector<lang::Int>{4, 1, 6, 3}));
  // One unit of product 4's stock of 1 is bought, yet it stays first: being sold out does not move
  // a product down this list.
  EXPECT_EQ(list[0]->get_stock(), 0);
  // Id 2 has no row; an unknown product raises an error instead of being left out of the list.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { repo.getProductsByRemoteResponse({{{2}, 0}}); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  ASSERT_EQ(repo.getAllProducts().size(), 4u);
  // Without a server list the products keep the order of the table's rows, which begins with 3.
  EXPECT_EQ(repo.getAllProducts()[0]->id.value, 3);
}

}  // namespace
