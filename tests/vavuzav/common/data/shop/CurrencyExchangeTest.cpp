// The star-crumb and recruit-medal exchanges: ownership before the price,
// prices by rarity (none below 4), awakening crystals only among items,
// one product per target, and the list order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchange.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchange.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::shop;
using vavuzav::common::time::AppTime;
using K = StarCrumbExchangeKind;
using Possibility = StarCrumbExchangePossibility;

// Builds a row that ends at 5000 and has no short description. With the defaults it is on sale
// from 1000 and not limited, so a test spells out just what it is about.
StarCrumbExchangeValues product(K kind, lang::Int rarity, double start = 1000, bool limited = false) {
  return {std::move(kind), rarity, AppTime::make(start), AppTime::make(5000), limited, lang::None};
}

// Loads the given product rows, a price table and a balance. No repository is built here, because
// building one can itself raise an error that a test wants to catch.
struct Exchange {
  explicit Exchange(std::vector<std::pair<std::string, StarCrumbExchangeValues>> rows) {
    std::vector<std::pair<std::vector<std::string>, StarCrumbExchangeValues>> cells;
    for (auto& [id, row] : rows) cells.push_back({{id}, row});
    w.assets->put<StarCrumbExchangeTable>(vztest::csvSource<StarCrumbExchangeValues>(
        {"#id", "kind", "rarity", "start_time", "end_time", "is_limited", "short_description"}, cells));
    // Prices are looked up by kind and then by rarity: a character costs 100 or 300, and equipment
    // of rarity 4 costs 60.
    w.assets->put<StarCrumbExchangeCostTable>(vztest::csvSource<StarCrumbExchangeCostValues>(
        {"#kind", "rarity_4", "rarity_5"}, {{{"0"}, {100, 300}}, {{"1"}, {50, 80}}, {{"2"}, {60, 90}}}));
    // 200 lies between the two character prices, so a character of rarity 4 is affordable and one
    // of rarity 5 is not. The list order test relies on this.
    w.save->userInfo.star_crumb.value = 200;
  }
  // Each call builds a new repository from the current tables, so errors in the rows come out
  // here.
  StarCrumbExchangeProductRepository repo() const { return StarCrumbExchangeProductRepository(w.assets); }
  vztest::OwnedWorld w;
};

// Reduces products to the ids of what they give, so expected lists read as character ids such as
// 2002 and not as product ids such as 2.
std::vector<lang::Int> targets(const std::vector<std::shared_ptr<StarCrumbExchangeProductLogic>>& list) {
  std::vector<lang::Int> out;
  for (const auto& p : list) out.push_back(StarCrumbExchangeProductLogic::toKindDetailId(p->get_kind()));
  return out;
}

TEST(StarCrumbExchange, OwnershipBeforeThePriceAndPricesByRarity) {
  Exchange t({{"1", product(K::Character{{2001}}, 4)},
              {"2", product(K::Character{{2002}}, 5)},
              {"3", product(K::Character{{2003}}, 5)},
              {"4", product(K::Equipment{{60}}, 4)},
              {"5", product(K::Character{{2004}}, 3)}});
  // Character 2003 becomes owned, while its price of 300 is also out of reach below, so product 3
  // fails both tests at once.
  t.w.add(2003);
  const auto repo = t.repo();
  const auto& p = *t.w.player;
  EXPECT_EQ(repo.getProduct(1)->getCost(), 100);
  EXPECT_EQ(repo.getProduct(2)->getCost(), 300);
  EXPECT_EQ(repo.getProduct(4)->getCost(), 60);
  // The products read the balance when asked: 100 still covers product 1 but not the 300 of
  // product 2.
  t.w.save->userInfo.star_crumb.value = 100;
  EXPECT_EQ(repo.getProduct(1)->getExchangePossibility(p), Possibility::Possible);  // exactly the price
  EXPECT_EQ(repo.getProduct(2)->getExchangePossibility(p), Possibility::StarCrumbShortage);
  // Both reasons hold here, and ownership is the one reported.
  EXPECT_EQ(repo.getProduct(3)->getExchangePossibility(p), Possibility::DuplicatesOrAlreadyMax);
  // An entry in the save is enough to count as owned. The price of 60 would be covered by the 100
  // crumbs, so the refusal comes from ownership alone.
  t.w.save->equipments[{60}] = std::make_shared<vavuzav::common::data::save::EquipmentSaveData>();
  EXPECT_EQ(repo.getProduct(4)->getExchangePossibility(p), Possibility::DuplicatesOrAlreadyMax);
  // The repository accepted the row of rarity 3 when it was built; the error comes when the price
  // is asked for.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { repo.getProduct(5)->getCost(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3256);
  EXPECT_EQ(e->messageText(), "星之碎片兑换对象必须为稀有度4以上 kind: Character(2004), rarity: 3");
}

TEST(StarCrumbExchange, ListOrderAndPeriods) {
  // Product 2 starts exactly at the first time asked about, 4 is the limited one, and 5 starts at
  // 6000, after the common end of 5000, so it is never on offer.
  Exchange t({{"1", product(K::Character{{2001}}, 4)},
              {"2", product(K::Character{{2002}}, 5, 2000)},
              {"3", product(K::Character{{2003}}, 5)},
              {"4", product(K::Character{{2004}}, 4, 1000, true)},
              {"5", product(K::Character{{1001}}, 4, 6000)}});
  t.w.add(2003);
  const auto& p = *t.w.player;
  // 2002 unaffordable stays among the exchangeable; owned 2003 last; the
  // limited 2004 before 2001; 1001 not yet offered.
  EXPECT_EQ(targets(t.repo().getAllCharacterProductsWithinPeriod(p, AppTime::make(2000))),
            (std::vector<lang::Int>{2002, 2004, 2001, 2003}));
  // One step before 2002's start it drops out, and the others keep their order.
  EXPECT_EQ(targets(t.repo().getAllCharacterProductsWithinPeriod(p, AppTime::make(1999))),
            (std::vector<lang::Int>{2004, 2001, 2003}));
  // 5001 is just past the end of the first four products, and 1001 has still not started.
  EXPECT_TRUE(t.repo().getAllCharacterProductsWithinPeriod(p, AppTime::make(5001)).empty());
}

// The sort asks a product's possibility only when it compares it: a list
// of one product whose price cannot be worked out is still the list; with a
// second product to compare, the price's error leaves the list.
TEST(StarCrumbExchange, AListAsksPossibilitiesOnlyWhenItCompares) {
  {
    // Rarity 3 has no price, but with a single product there is nothing to compare and the price
    // is not asked for.
    Exchange t({{"1", product(K::Character{{2004}}, 3)}});
    EXPECT_EQ(targets(t.repo().getAllCharacterProductsWithinPeriod(*t.w.player, AppTime::make(2000))),
              (std::vector<lang::Int>{2004}));
  }
  // Neither character is owned, so ownership cannot settle the comparison and the price of 2004 is
  // needed. Its error passes through the sort to the caller.
  Exchange t({{"1", product(K::Character{{2004}}, 3)}, {"2", product(K::Character{{2001}}, 4)}});
  const auto e = vztest::raised<vavuzav::error::ClientError>(
      [&] { t.repo().getAllCharacterProductsWithinPeriod(*t.w.player, AppTime::make(2000)); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 3256);
}

TEST(StarCrumbExchange, OnlyAwakeningCrystalsAndTheLaterRowPerTarget) {
  {
    Exchange t({{"1", product(K::Item{{10002}}, 4)}, {"2", product(K::Item{{501}}, 4)}});
    // The error comes from building the repository, before any product is asked for. Item 10002 in
    // the first row passes, as the message names 501.
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { t.repo(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 3253);
    EXPECT_EQ(e->messageText(), "道具ID[501]不是觉醒结晶。");
  }
  // Two rows offer the same character. The map is keyed by the target's id, so one entry remains,
  // and it holds the product of the later row.
  Exchange t({{"1", product(K::Character{{2001}}, 4)}, {"2", product(K::Character{{2001}}, 5)}});
  const auto repo = t.repo();
  ASSERT_EQ(repo.allCharacterMap.size(), 1u);
  EXPECT_EQ(repo.allCharacterMap.at(2001)->id, 2);
}

// The medal exchange follows the same pattern with its own tables, balance and error code, so a
// mix-up with the star-crumb data would show here.
TEST(RecuritMedalExchange, ItsOwnCurrencyAndError) {
  vztest::OwnedWorld w;
  using RK = RecuritMedalExchangeKind;
  w.assets->put<RecuritMedalExchangeTable>(vztest::csvSource<RecuritMedalExchangeValues>(
      {"#id", "kind", "rarity", "start_time", "end_time", "is_limited", "short_description"},
      {{{"1"}, {RK::Character{{2001}}, 5, AppTime::make(0), AppTime::make(9), false, lang::None}},
       {{"2"}, {RK::Character{{2002}}, 2, AppTime::make(0), AppTime::make(9), false, lang::None}}}));
  // Both products are characters, so the price row for kind 0 is the one this test needs.
  w.assets->put<RecuritMedalExchangeCostTable>(vztest::csvSource<RecuritMedalExchangeCostValues>(
      {"#kind", "rarity_4", "rarity_5"}, {{{"0"}, {10, 20}}}));
  // One medal short of the 20 that a character of rarity 5 costs.
  w.save->userInfo.recurit_medal.value = 19;
  const RecuritMedalExchangeProductRepository repo(w.assets);
  EXPECT_EQ(repo.getProduct(1)->getExchangePossibility(*w.player), RecuritMedalExchangePossibility::RecuritMedalShortage);
  // Rarity 2 has no price either, but the code differs from the 3256 of the star-crumb exchange.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { repo.getProduct(2)->getCost(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 22004);
}

}  // namespace
