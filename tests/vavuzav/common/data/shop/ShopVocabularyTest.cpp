// The shop vocabulary: the currency a price counts (paid only or paid and
// free, bond tokens whatever the flag), the id and count inside products,
// and the treasure shop's discounts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/shop/DiscountRateRepository.hpp"
#include "vavuzav/common/data/shop/ManaShopProductLogic.hpp"
#include "vavuzav/common/data/shop/PriceKind.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopProductKind.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"
#include "vavuzav/common/data/shop/ShopVocabularyTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::shop;

// Checks how shop prices are counted and looked up. The currency tests write amounts into the
// save's user info and read them back through the player of the same world, so each write is
// visible to the next call without rebuilding anything. One helper gives the owned count as a
// 32-bit number and another gives the total in 64 bits, and the limit cases hold the two side by
// side. The remaining tests read ids and counts out of product variants and look up treasure
// discounts by row id.
TEST(ShopVocabulary, OwnedCurrencyByPriceKind) {
  vztest::OwnedWorld w;
  auto& u = w.save->userInfo;
  u.vmoney.value = 120;
  u.free_vmoney.value = 30;
  u.paid_mana.value = 7;
  u.free_mana.value = 5;
  u.bond_token.value = 9;
  const auto& p = *w.player;
  struct Case {
    PriceKind kind;
    bool paidOnly;
    lang::Int owned;
  };
  // Paid and free amounts add up when paidOnly is false, 120 + 30 = 150 and 7 + 5 = 12, and the
  // free part drops out when it is true. Bond tokens have a single amount, so both flags give 9.
  for (const Case c : {Case{PriceKind::Stone, false, 150}, Case{PriceKind::Stone, true, 120},
                       Case{PriceKind::Mana, false, 12}, Case{PriceKind::Mana, true, 7},
                       Case{PriceKind::BondToken, false, 9}, Case{PriceKind::BondToken, true, 9}}) {
    EXPECT_EQ(PriceKindTools::getOwnedCurrencyCount(c.kind, c.paidOnly, p), c.owned)
        << static_cast<int>(c.kind) << c.paidOnly;
  }
}

// Paid and free summed at the limits of 32 bits: the count shown wraps,
// the total a price is met from is exact. A mana product's whole amount
// (purchase and additional) wraps the same way.
TEST(ShopVocabulary, CurrencySumsAtTheLimits) {
  vztest::OwnedWorld w;
  vztest::AbilityAssets assets;
  auto& u = w.save->userInfo;
  struct Case {
    lang::Int paid, free, count;
    std::int64_t total;
  };
  // INT32_MAX + 1 is 2147483648, which wraps to INT32_MIN as a count. Twice INT32_MAX is
  // 4294967294 and wraps to -2, and twice INT32_MIN wraps to 0. The later rows stay in range, so
  // there count and total agree.
  for (const Case c : {Case{INT32_MAX, 1, INT32_MIN, 2147483648LL}, Case{INT32_MIN, -1, INT32_MAX, -2147483649LL},
                       Case{INT32_MAX, INT32_MAX, -2, 4294967294LL}, Case{INT32_MIN, INT32_MIN, 0, -4294967296LL},
                       Case{INT32_MAX, -1, INT32_MAX - 1, INT32_MAX - 1}, Case{-1, 0, -1, -1}, Case{0, 0, 0, 0},
                       Case{0, INT32_MIN, INT32_MIN, INT32_MIN}}) {
    u.vmoney.value = c.paid;
    u.free_vmoney.value = c.free;
    u.paid_mana.value = c.paid;
    u.free_mana.value = c.free;
    const auto& p = *w.player;
    for (const PriceKind kind : {PriceKind::Stone, PriceKind::Mana}) {
      EXPECT_EQ(PriceKindTools::getOwnedCurrencyCount(kind, false, p), c.count) << c.paid << " + " << c.free;
      EXPECT_EQ(PriceKindTools::getOwnedCurrencyTotal(kind, false, p), c.total) << c.paid << " + " << c.free;
      // With paidOnly set nothing is added, so the total equals the paid amount even in the rows
      // where the sum would wrap.
      EXPECT_EQ(PriceKindTools::getOwnedCurrencyTotal(kind, true, p), c.paid) << c.paid << " + " << c.free;
    }
    ManaShopValues row{};
    row.purchase_count = c.paid;
    row.additional_count = c.free;
    // The name carries the summed count as text, so a wrapped sum shows up as a negative number:
    // INT32_MAX and 1 give total_count=-2147483648.
    EXPECT_EQ(ManaShopProductLogic(ProductIdKind{ProductIdKind::ManaShopProduct{{4}}}, row, assets).get_name(),
              "mana_shop_product_name total_count=" + std::to_string(c.count))
        << c.paid << " + " << c.free;
  }
}

TEST(ShopVocabulary, IdsAndCountsInsideProducts) {
  EXPECT_EQ(ProductIdKindTools::toInt(ProductIdKind{ProductIdKind::BossCoin{{17}}}), 17);
  EXPECT_EQ(ProductIdKindTools::toInt(ProductIdKind{ProductIdKind::Treasure{{17}}}), 17);
  EXPECT_EQ(ShopProductKindTools::getCount(ShopProductKind{ShopProductKind::Exp{300}}), 300);
  // The item holds id 5 and count 2; different numbers prove that the count is returned and not
  // the id.
  EXPECT_EQ(ShopProductKindTools::getCount(ShopProductKind{ShopProductKind::Item{{5}, 2}}), 2);
}

TEST(ShopVocabulary, DiscountsByTheServersId) {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  assets->put<TreasureShopDiscountRateTable>(vztest::csvSource<TreasureShopDiscountRateValues>(
      {"#id", "discount_tag_image", "discount_rate"}, {{{"3"}, {"tag/30off", 0.3}}}));
  const DiscountRateRepository repo(assets);
  EXPECT_EQ(repo.getDiscountTagImageAssetPath(3), "tag/30off");
  EXPECT_DOUBLE_EQ(repo.getDiscountRate(3), 0.3);
  // Only id 3 has a row, so asking for 4 raises the error instead of falling back to a rate of
  // zero.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { repo.getDiscountRate(4); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace
