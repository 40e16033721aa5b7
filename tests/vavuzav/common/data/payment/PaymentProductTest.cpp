// Store products: the purchase tests in their order (the period's end in
// milliseconds, the stone maximum, the age limit, the purchase limit), which
// limited products stay listed, the limit's label, the contents a player can
// take, and what the catalogue counts as sold out or bought.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/common/data/payment/PaymentProductLogic.hpp"
#include "vavuzav/common/data/payment/PaymentStatusHolder.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriod.hpp"
#include "vavuzav/common/data/payment/support/PaymentStore.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace paymentProductTest {

namespace {

using namespace vavuzav::common::data::payment;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using R = PurchaseRestrictionPeriod;
using K = PaymentProductKind;
using S = StoneBuyableState;

// The row's own sale period runs from 0 to 1e13 ms, wide enough that the narrower period of the
// record decides in these tests. No content kind is set here; a test about contents fills kind1 to
// kind6 itself before it builds the product.
AndroidPaymentValues row(lang::Option<R> limit, lang::Int paid = 0, lang::Int free = 0) {
  AndroidPaymentValues v;
  v.name = "pack";
  v.charge_vmoney_num = paid;
  v.free_vmoney_num = free;
  v.purchase_restriction_period = std::move(limit);
  v.start_time = AppTime::make(0);
  v.end_time = AppTime::make(1e13);
  return v;
}

// A record of the period [1000 s, 2000 s].
PaymentItemResponse record(lang::Option<lang::Int> bought, bool ageLimit = false) {
  // These times are in seconds while the tests pass the present time in milliseconds, so 1500000
  // there falls in the middle of 1000 to 2000 here. A bought count of none means the record
  // carries no count at all, which is not the same as 0 bought.
  PaymentItemResponse r;
  r.start_time = {1000};
  r.end_time = {2000};
  r.purchased_times = bought;
  r.age_limit = ageLimit;
  r.store_product_id = {"p"};
  return r;
}

// Adds to the shared fixture a way to join a fresh row with a record. Passing none for the record
// gives a product that was never joined to one, which some questions accept and others answer with
// an error.
struct Store : vztest::PaymentStore {
  PaymentProductLogic product(lang::Option<R> limit, lang::Option<PaymentItemResponse> r, lang::Int paid = 0) const {
    return PaymentProductLogic(std::make_shared<const AndroidPaymentValues>(row(std::move(limit), paid)), std::move(r));
  }
};

// Each case sets up one reason for refusal, or the value just short of it. The case with both an
// ended period and an age limit shows the order: the period is asked first, so the answer is
// TimeLimit and not MonthlyLimit.
TEST(PaymentProduct, PurchaseTestsInTheirOrder) {
  const Store t;
  const auto now = 1500000.0;
  struct Case {
    const char* what;
    lang::Option<R> limit;
    PaymentItemResponse record;
    double now;
    lang::Int paid;
    S expected;
  };
  // The player holds 600 paid and 300 free stones of at most 1000, so a pack of 100 reaches the
  // maximum exactly and is allowed, while 101 would make 1001. Purchase limits compare in the same
  // inclusive way: 2 bought of 3 leaves one, 3 of 3 is used up, and a count already above the
  // limit, 4 of 1, is used up as well.
  for (const auto& c : {
           Case{"within the period", lang::None, record(lang::None), now, 0, S::Possible},
           Case{"the end second itself", lang::None, record(lang::None), 2000000, 0, S::Possible},
           Case{"a millisecond after the end second", lang::None, record(lang::None), 2000001, 0, S::TimeLimit},
           Case{"the period before the age limit", lang::None, record(lang::None, true), 2000001, 0, S::TimeLimit},
           Case{"exactly the stone maximum", lang::None, record(lang::None), now, 100, S::Possible},
           Case{"above the stone maximum", lang::None, record(lang::None), now, 101, S::StoneMax},
           Case{"the age limit", lang::None, record(lang::None, true), now, 0, S::MonthlyLimit},
           Case{"a limit not used up", lang::Some(R{R::Monthly{3}}), record(lang::Some(2)), now, 0, S::Possible},
           Case{"monthly used up", lang::Some(R{R::Monthly{3}}), record(lang::Some(3)), now, 0, S::MonthlyItemLimit},
           Case{"daily used up", lang::Some(R{R::Daily{2}}), record(lang::Some(2)), now, 0, S::DailyItemLimit},
           Case{"periodically used up", lang::Some(R{R::Periodically{1}}), record(lang::Some(4)), now, 0,
                S::PeriodicallyLimit},
           Case{"monthly0 used up", lang::Some(R{R::Monthly0{3}}), record(lang::Some(3)), now, 0, S::Monthly0ItemLimit},
       }) {
    EXPECT_EQ(t.bought(t.product(c.limit, lang::Some(c.record), c.paid), c.now), c.expected) << c.what;
  }
  // isWithinPeriod cuts the time to whole seconds, canBeBought does not.
  EXPECT_TRUE(t.product(lang::None, lang::Some(record(lang::None))).isWithinPeriod(AppTime::make(2000500)));
  // A used-up permanent limit is not reported as a state like the other limits: canBeBought raises
  // error 4506.
  const auto permanent = vztest::raised<ClientError>(
      [&] { t.bought(t.product(lang::Some(R{R::Permanently{1}}), lang::Some(record(lang::Some(1)))), now); });
  ASSERT_TRUE(permanent);
  EXPECT_EQ(permanent->code(), 4506);
  // A limited product needs a bought count to compare with, so a record without one raises 4505.
  // The unlimited cases above have no count either and pass, because nothing reads it there.
  const auto missing = vztest::raised<ClientError>(
      [&] { t.bought(t.product(lang::Some(R{R::Daily{1}}), lang::Some(record(lang::None))), now); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 4505);
  EXPECT_EQ(missing->messageText(), "未指定购买次数");
}

TEST(PaymentProduct, ListedProductsAndLabels) {
  const Store t;
  const auto& p = *t.w.player;
  // All three limited products here are used up, and the kind of limit decides whether they stay
  // listed: the monthly one does, the monthly0 and the permanent ones drop out.
  EXPECT_TRUE(t.product(lang::Some(R{R::Monthly{3}}), lang::Some(record(lang::Some(3)))).isDisplayable(p));
  EXPECT_FALSE(t.product(lang::Some(R{R::Monthly0{3}}), lang::Some(record(lang::Some(3)))).isDisplayable(p));
  EXPECT_FALSE(t.product(lang::Some(R{R::Permanently{1}}), lang::Some(record(lang::Some(1)))).isDisplayable(p));
  EXPECT_TRUE(t.product(lang::None, lang::Some(record(lang::None))).isDisplayable(p));
  // Unlike the label below, the listing needs the joined record even when the product has no
  // limit, and raises 4513 without it.
  const auto unjoined = vztest::raised<ClientError>([&] { t.product(lang::None, lang::None).isDisplayable(p); });
  ASSERT_TRUE(unjoined);
  EXPECT_EQ(unjoined->code(), 4513);
  EXPECT_EQ(unjoined->messageText(), "PaymentItemResponse未设置");

  using L = PurchaseRestrictionPeriodLabel;
  // The label carries the bought count first and the limit second: 2 from the record, 5 from the
  // row.
  EXPECT_EQ(t.product(lang::Some(R{R::Daily{5}}), lang::Some(record(lang::Some(2)))).getPurchaseLabel(),
            lang::Some(L{L::Daily{2, 5}}));
  // Without a limit there is no label, and this is settled before the record is needed, so a
  // product without a record does not raise here.
  EXPECT_FALSE(t.product(lang::None, lang::None).getPurchaseLabel().isSome());
  // The missing count raises here too, but with a message of its own, different from the one the
  // purchase test gives.
  const auto label = vztest::raised<ClientError>(
      [&] { t.product(lang::Some(R{R::Daily{5}}), lang::Some(record(lang::None))).getPurchaseLabel(); });
  ASSERT_TRUE(label);
  EXPECT_EQ(label->messageText(), "未指定可购买次数");
  // The answer follows from the kind of limit alone; neither product has a record.
  EXPECT_TRUE(t.product(lang::Some(R{R::Daily{5}}), lang::None).shouldDisplaySellTime());
  EXPECT_FALSE(t.product(lang::Some(R{R::Monthly0{5}}), lang::None).shouldDisplaySellTime());
}

TEST(PaymentProduct, ContentsAndTheirCounts) {
  const Store t;
  // The contents go into kind2 and kind5 on purpose, leaving gaps before and between them.
  auto v = row(lang::None, 50, 20);
  v.kind2 = lang::Some(K{K::Stone{}});
  v.kind5 = lang::Some(K{K::Item{{10}, 1}});  // item 10 holds at most 0
  const PaymentProductLogic stones(std::make_shared<const AndroidPaymentValues>(v), lang::None);
  // Empty kinds are skipped and the order is kept, so the item of kind5 comes second in the list.
  ASSERT_EQ(stones.getProductKinds().size(), 2u);
  EXPECT_EQ(stones.getProductKinds()[1], K(K::Item{{10}, 1}));
  // The stone content holds no number itself; its count is the row's paid and free stones
  // together, 50 + 20.
  EXPECT_EQ(stones.extractProductCount(K{K::Stone{}}), 70);
  // The stones alone would fit, as 900 + 70 is 970 of 1000. The refusal comes from the item
  // further on, so one content without room is enough to block the pack.
  EXPECT_FALSE(stones.canBuy(*t.w.player));
  EXPECT_TRUE(stones.shouldOpenStoneBuyDetailDialog());
  // A month card ends the walk before the full item.
  v.kind2 = lang::Some(K{K::MonthsCard{}});
  EXPECT_TRUE(PaymentProductLogic(std::make_shared<const AndroidPaymentValues>(v), lang::None).canBuy(*t.w.player));
  // The dialog question gets past this bonus and answers false, while canBuy has to read it and
  // raises 2090.
  v.kind2 = lang::Some(K{K::Bonus{"premium"}});
  const PaymentProductLogic bonus(std::make_shared<const AndroidPaymentValues>(v), lang::None);
  EXPECT_FALSE(bonus.shouldOpenStoneBuyDetailDialog());
  const auto e = vztest::raised<ClientError>([&] { bonus.canBuy(*t.w.player); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2090);
}

// A pack's stones at the limits of 32 bits, for a player holding 900 of at
// most 1000: the count shown wraps, whether they fit is decided on the exact
// sum (a wrapped one would let 2147483648 stones fit).
TEST(PaymentProduct, StoneCountsAtTheLimits) {
  const Store t;
  struct Case {
    lang::Int paid, free, count;
    bool fits;
  };
  // INT32_MAX + 1 is 2147483648, shown as INT32_MIN, and does not fit because the exact sum is far
  // above the 100 stones of room. In the other direction INT32_MIN - 1 is shown as INT32_MAX and
  // still fits, since the exact sum is negative. Twice INT32_MAX is 4294967294, shown as -2, and
  // twice INT32_MIN wraps to 0.
  for (const Case c : {Case{INT32_MAX, 1, INT32_MIN, false}, Case{INT32_MAX, INT32_MAX, -2, false},
                       Case{INT32_MIN, -1, INT32_MAX, true}, Case{INT32_MIN, INT32_MIN, 0, true},
                       Case{100, 0, 100, true}, Case{101, 0, 101, false}, Case{-1, 0, -1, true}, Case{0, 0, 0, true}}) {
    auto v = row(lang::None, c.paid, c.free);
    v.kind1 = lang::Some(K{K::Stone{}});
    const PaymentProductLogic product(std::make_shared<const AndroidPaymentValues>(v), lang::Some(record(lang::None)));
    EXPECT_EQ(product.extractProductCount(K{K::Stone{}}), c.count) << c.paid << " + " << c.free;
    EXPECT_EQ(product.canBuy(*t.w.player), c.fits) << c.paid << " + " << c.free;
    // With no purchase limit, no age limit and a time inside the period, the stone maximum is the
    // one test left to fail, so canBeBought has to agree with canBuy in each case.
    EXPECT_EQ(t.bought(product, 1500000), c.fits ? S::Possible : S::StoneMax) << c.paid << " + " << c.free;
  }
}

// The pack that lets the player choose a bonus: the first item content
// whose item has a select-bonus id, asked of the facade over the item
// tables (item 70 has one, 71 an empty one).
TEST(PaymentProduct, ACultivatePackIsItsFirstItemWithABonusChoice) {
  Store t;
  // This call also puts the item tables into the world, so it has to come before the lookups of
  // items 70 and 71.
  const auto facade = t.itemFacade();
  struct Case {
    std::vector<K> contents;
    lang::Option<lang::Int> pack;
  };
  const std::vector<Case> cases{
      {{K::Item{{71}, 1}, K::Item{{70}, 1}}, lang::Some(lang::Int{70})},
      {{K::Stone{}, K::FreeMana{5}, K::Item{{70}, 2}}, lang::Some(lang::Int{70})},
      {{K::Item{{71}, 1}, K::MonthsCard{}}, lang::None},
      {{}, lang::None},
      // Found before the premium bonus, which is then never read.
      {{K::Item{{70}, 1}, K::Bonus{"premium"}}, lang::Some(lang::Int{70})},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto v = row(lang::None);
    // The pointers lead into v, so the contents must be written before v is copied into the
    // product. There are six slots; a case with a seventh content would write past them.
    std::vector<lang::Option<K>*> slots{&v.kind1, &v.kind2, &v.kind3, &v.kind4, &v.kind5, &v.kind6};
    for (std::size_t k = 0; k < cases[i].contents.size(); ++k) *slots[k] = lang::Some(cases[i].contents[k]);
    const PaymentProductLogic product(std::make_shared<const AndroidPaymentValues>(v), lang::None);
    const auto pack = product.getCultivatePack(*facade);
    // Stops the test when only one side has a pack, so the get calls below meet a value on both
    // sides.
    ASSERT_EQ(pack.isSome(), cases[i].pack.isSome()) << i;
    if (pack.isSome()) {
      EXPECT_EQ(pack.get().get_id().value, cases[i].pack.get()) << i;
    }
  }
  // Item 71 has an empty select-bonus id and does not end the search, which therefore goes on to
  // the premium bonus and raises 2090. The last case above has the same bonus but finds item 70
  // first.
  auto v = row(lang::None);
  v.kind1 = lang::Some(K{K::Item{{71}, 1}});
  v.kind2 = lang::Some(K{K::Bonus{"premium"}});
  const PaymentProductLogic bonus(std::make_shared<const AndroidPaymentValues>(v), lang::None);
  const auto e = vztest::raised<ClientError>([&] { bonus.getCultivatePack(*facade); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2090);
}

// A status holder reporting a single purchase of "once" and nothing for the other products; the
// catalogue takes its first counts from it.
class Held final : public PaymentStatusHolder {
 public:
  lang::Option<std::map<vavuzav::master::generated::StoreProductId, lang::Int>> getPurchasedTimesList() const override {
    return lang::Some(std::map<vavuzav::master::generated::StoreProductId, lang::Int>{{{"once"}, 1}});
  }
};

TEST(PaymentProduct, SoldOutAndBoughtFromTheCatalogue) {
  Store t;
  // This row has no purchase limit. Its feature makes isPurchased look at the player's remaining
  // month card days instead of a bought count.
  auto month = row(lang::None);
  month.feature = lang::Some(std::string("MonthCard"));
  t.putAndroidPayments({{{"once"}, row(lang::Some(R{R::Permanently{1}}))},
                        {{"twice"}, row(lang::Some(R{R::Daily{2}}))},
                        {{"none"}, row(lang::Some(R{R::Daily{0}}))},
                        {{"month"}, month}});
  PaymentLogic catalogue(t.tables(), Held());
  EXPECT_TRUE(catalogue.isSoldOut({"once"}));
  // No count is known yet for this product, and its limit of 2 leaves room.
  EXPECT_FALSE(catalogue.isSoldOut({"twice"}));
  EXPECT_TRUE(catalogue.isSoldOut({"none"}));  // a count of 0 is sold out unbought
  EXPECT_FALSE(catalogue.isSoldOut({"month"}));
  // The new list holds only "twice". It is merged into the known counts and does not replace them,
  // so "once" stays sold out below.
  catalogue.applyPurchasedTimesList(lang::Some(PaymentLogic::PurchasedTimes{{{"twice"}, 2}}));
  EXPECT_TRUE(catalogue.isSoldOut({"twice"}));
  EXPECT_TRUE(catalogue.isSoldOut({"once"}));  // kept
  EXPECT_TRUE(catalogue.isPurchased(*t.w.player, {"once"}));
  EXPECT_FALSE(catalogue.isPurchased(*t.w.player, {"month"}));
  // The catalogue is not rebuilt: the days are written to the save data and the player read by the
  // next call sees them.
  t.setMonthCardRemainDays(3);
  EXPECT_TRUE(catalogue.isPurchased(*t.w.player, {"month"}));
  // The ids come back in the order of the table's rows. Sorted by name they would start with
  // "month".
  std::vector<std::string> ids;
  for (const auto& id : catalogue.getAllStoreProductIds()) ids.push_back(id.value);
  EXPECT_EQ(ids, (std::vector<std::string>{"once", "twice", "none", "month"}));
}

}  // namespace

}  // namespace paymentProductTest
