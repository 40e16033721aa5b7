// The feature transitions: the display period by pop kind and link, the
// unlock of linked systems, the main and secondary rules of every link
// kind, the store product test over the store's item list, and which store
// products concern a row.
#include "vavuzav/common/data/banner/feature/FeatureTransitionLogic.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/feature/support/FeatureGlobalLogic.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundTables.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriod.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::banner::feature {
namespace featureTransitionLogicTest {
namespace {

using L = FeatureBannerLinkKind;
using P = FeatureBannerPopKind;
using vztest::serverAt;
using R = payment::PurchaseRestrictionPeriod;

// This moment lies inside every range that World sets up, the narrowest being June 9 to 11, so a
// case hides a row by changing one thing.
const std::string kNow = "2025-06-10 12:00:00";

P period(const std::string& from = "2025-06-01 00:00:00", const std::string& to = "2025-06-30 00:00:00") {
  return P::Period{serverAt(from), serverAt(to)};
}
L news() { return L::News{{1}}; }
// In the links with two numbers, the second is the id under which World registers the target:
// pickup 7, collect-item event 8, gacha 9 and campaign 4. Changing one side alone breaks the
// lookup.
L boss() { return L::BossBattleTop{{1, 7}}; }
L collect() { return L::CollectItemEvent{{1, 8}}; }
L event() { return L::Event{{quest::event::EventIdKind{quest::event::EventIdKind::StoryEvent{{3}}}}}; }
L gacha() { return L::Gacha{{1, 9}}; }
L stone(std::string id) { return L::StoneBuy{{1, {std::move(id)}}}; }
L growthFund() { return L::GrowthFund{{1}}; }
L miniMonthCard() { return L::MiniMonthCard{{1}}; }
L campaign() { return L::SpecialExchangeCampaign{{1, 4}}; }

// Products: "pack" (sold once at most), "fund" (the rank fund), "mini"
// (the mini month card), "gated" (needs main quest 101), all within June;
// the store offers every one of them through June.
struct World {
  // The body can use g at once although it is declared last, since its member initializer runs
  // before the constructor body.
  World() {
    g->now = serverAt(kNow);
    g->putProducts({{"pack", vztest::productRow("2025-06-01 00:00:00", "2025-06-30 00:00:00", lang::None,
                                                lang::Some(R{R::Permanently{1}}))},
                    {"fund", vztest::productRow("2025-06-01 00:00:00", "2025-06-30 00:00:00",
                                                lang::Some(std::string("LaiteFund")))},
                    {"mini", vztest::productRow("2025-06-01 00:00:00", "2025-06-30 00:00:00",
                                                lang::Some(std::string("MiniMonthCard")))},
                    {"gated", vztest::productRow("2025-06-01 00:00:00", "2025-06-30 00:00:00", lang::None,
                                                 lang::None, 101)}});
    for (const char* id : {"pack", "fund", "mini", "gated"}) offerJune(id);
    // The flag beside the range says whether the gacha can be drawn. The range differs from June
    // on purpose, so a period test can tell which source was used.
    g->gachas.gachas[9] = {time::TimeRange(serverAt("2025-06-05 00:00:00"), serverAt("2025-06-20 00:00:00")), true};
    g->events.pickups[7] = time::TimeRange(serverAt("2025-06-09 00:00:00"), serverAt("2025-06-11 00:00:00"));
    g->events.collects[8] = time::TimeRange(serverAt("2025-06-09 00:00:00"), serverAt("2025-06-11 00:00:00"));
    // The key must equal the text lang::show gives for the event id, because HeldEvents looks
    // events up by that text. None means a known event without a playable end; a missing key
    // raises instead.
    g->events.playable["StoryEvent(3)"] = lang::None;
    g->events.campaigns[4] = true;
    // One growth-fund bonus, not received.
    growthFund::GrowthFundValues bonus;
    bonus.bonus_id = 1;
    vztest::putKeyedRows<growthFund::GrowthFundTable>(*g->assets, std::vector<std::pair<lang::Int, growthFund::GrowthFundValues>>{{1, bonus}});
  }
  // Store items carry their times in seconds while AppTime::getTime gives milliseconds, hence the
  // division by 1000.
  void offerJune(const std::string& id) {
    const double start = time::AppTime::getTime(serverAt("2025-06-01 00:00:00")) / 1000;
    const double end = time::AppTime::getTime(serverAt("2025-06-30 00:00:00")) / 1000;
    g->offer(id, start, end);
  }
  // The row shares g with the World, so it reads the clock, save and store that the test sets.
  // Errors found while building a row come out of this call.
  FeatureTransitionLogic make(L link, P pop) const { return {std::move(link), std::move(pop), g}; }
  // Whether the main and the secondary rule show the row.
  std::pair<bool, bool> rules(L link, P pop) const {
    const auto row = make(std::move(link), std::move(pop));
    return {row.isViewable(), row.isSecondaryViewable()};
  }
  std::shared_ptr<vztest::FeatureGlobalLogic> g = std::make_shared<vztest::FeatureGlobalLogic>();
};

using Shown = std::pair<bool, bool>;  // main rule, secondary rule

// Period and PaymentProduct rows bring their own range and the link is not asked. A Session row
// takes the range of what its link points to, and some links answer that there is none, which is
// different from failing.
TEST(FeatureTransitionLogicTest, TheDisplayPeriodFollowsThePopKindAndTheLink) {
  const World w;
  struct Case {
    const char* what;
    L link;
    P pop;
    lang::Option<time::TimeRange> period;
  };
  const time::TimeRange june(serverAt("2025-06-01 00:00:00"), serverAt("2025-06-30 00:00:00"));
  const time::TimeRange pickup(serverAt("2025-06-09 00:00:00"), serverAt("2025-06-11 00:00:00"));
  const Case cases[] = {
      {"own range", news(), period(), lang::Some(june)},
      {"a store product's master period", news(), P::PaymentProduct{{"pack"}}, lang::Some(june)},
      {"the multi-pickup event", boss(), P::Session{}, lang::Some(pickup)},
      {"the collect-item event", collect(), P::Session{}, lang::Some(pickup)},
      {"the gacha", gacha(), P::Session{},
       lang::Some(time::TimeRange(serverAt("2025-06-05 00:00:00"), serverAt("2025-06-20 00:00:00")))},
      {"an event without playable end", event(), P::Session{}, lang::None},
      {"growth fund", growthFund(), P::Session{}, lang::None},
      {"mini month card", miniMonthCard(), P::Session{}, lang::None},
      {"special exchange campaign", campaign(), P::Session{}, lang::None},
  };
  for (const auto& c : cases) EXPECT_EQ(w.make(c.link, c.pop).getPeriod(), c.period) << c.what;
}

TEST(FeatureTransitionLogicTest, SessionRowsOfLinksWithoutAPeriodAndBackwardRangesFailWhenBuilt) {
  const World w;
  // These three links offer no time range, so a Session row would have nothing to take its period
  // from. That is an error at building time, not a row without a period.
  for (const auto& link : {news(), L{L::Comic{{2}}}, stone("pack")}) {
    const auto e = vztest::raised<error::ClientError>([&] { w.make(link, P::Session{}); });
    ASSERT_TRUE(e) << lang::show(link);
    EXPECT_EQ(e->code(), 2770);
    // rfind with position 0 matches at the start of the text alone, so it serves as a prefix test.
    // The constructor name is found through the variant's index; the values printed after the
    // bracket are left unchecked.
    const std::string message = e->internalMessage().get();
    EXPECT_EQ(message.rfind("link指定[" + std::string(L::kConstructors[link.index()]) + "(", 0), 0u) << message;
    EXPECT_NE(message.find("]不能设置Session的时间段。"), std::string::npos) << message;
  }
  // A start after the end raises 2044. A product without a row raises 8601 already at building,
  // because the row's period is read from that product.
  const auto backward = vztest::raised<error::ClientError>(
      [&] { w.make(news(), period("2025-06-30 00:00:00", "2025-06-01 00:00:00")); });
  ASSERT_TRUE(backward);
  EXPECT_EQ(backward->code(), 2044);
  const auto unknown = vztest::raised<error::ClientError>([&] { w.make(news(), P::PaymentProduct{{"nothing"}}); });
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->code(), 8601);
}

TEST(FeatureTransitionLogicTest, DuringTheTutorialLinkedSystemsAreHiddenUnderBothRules) {
  World w;
  // While tutorial is set, the fake global logic reports every system as locked. Rows that stay
  // visible, such as news and gacha, therefore do not depend on a system unlock.
  w.g->tutorial = true;
  struct Case {
    L link;
    Shown shown;
  };
  // All rows get the June period, which holds at kNow, so the lock is the one thing that can hide
  // them.
  const Case cases[] = {
      {boss(), {false, false}},       {collect(), {false, false}}, {event(), {false, false}},
      {news(), {true, true}},         {gacha(), {true, true}},     {campaign(), {true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(w.rules(c.link, period()), c.shown) << lang::show(c.link);
  w.g->tutorial = false;
  // Locking a single name hides the event row and leaves the boss row shown, which proves that
  // each link asks for a system of its own.
  w.g->locked = {"event"};
  EXPECT_EQ(w.rules(event(), P::Session{}), Shown(false, false));
  EXPECT_EQ(w.rules(boss(), P::Session{}), Shown(true, true));
}

TEST(FeatureTransitionLogicTest, BothRulesHideARowOutsideItsPeriodAtWholeSeconds) {
  World w;
  struct Case {
    const char* now;
    double ms;
    Shown shown;
  };
  // The clock is cut to whole seconds before it is compared. June 30 00:00:00.999 counts as
  // 00:00:00 and is still inside, while May 31 23:59:59.999 counts as 23:59:59 and is still
  // outside.
  const Case cases[] = {
      {"2025-05-31 23:59:59", 999, {false, false}},
      {"2025-06-01 00:00:00", 0, {true, true}},
      {"2025-06-30 00:00:00", 999, {true, true}},  // the end second holds throughout
      {"2025-06-30 00:00:01", 0, {false, false}},
  };
  for (const auto& c : cases) {
    w.g->now = serverAt(c.now, c.ms);
    EXPECT_EQ(w.rules(news(), period()), c.shown) << c.now;
  }
  // An event without a playable end is shown whenever "event" is open.
  w.g->now = serverAt("2031-01-01 00:00:00");
  EXPECT_EQ(w.rules(event(), P::Session{}), Shown(true, true));
}

TEST(FeatureTransitionLogicTest, TheRulesOfEachLinkKind) {
  struct Case {
    const char* what;
    std::function<void(World&)> set;
    L link;
    P pop;
    Shown shown;
  };
  const auto none = [](World&) {};
  // In seconds, the unit of expired_time. The lambdas below copy it, so they stay valid inside the
  // std::function.
  const auto nowSeconds = time::AppTime::getTime(serverAt(kNow)) / 1000;
  // Whether a gacha can be drawn or a campaign is open matters to Session rows; a row with its own
  // period ignores it. For the growth funds, the main rule shows the row while a fund is left to
  // buy and the secondary rule shows it once one is bought, so with one of three bought both hold.
  const Case cases[] = {
      {"a gacha row of its own period", [](World& w) { w.g->gachas.gachas[9].available = false; }, gacha(), period(),
       {true, true}},
      {"a session gacha that cannot be drawn", [](World& w) { w.g->gachas.gachas[9].available = false; }, gacha(),
       P::Session{}, {false, false}},
      {"a session gacha that can be drawn", none, gacha(), P::Session{}, {true, true}},
      {"a closed campaign of its own period", [](World& w) { w.g->events.campaigns[4] = false; }, campaign(),
       period(), {true, true}},
      {"a session campaign closed", [](World& w) { w.g->events.campaigns[4] = false; }, campaign(), P::Session{},
       {false, false}},
      {"a session campaign open", none, campaign(), P::Session{}, {true, true}},
      {"mini month card ending at this second", [=](World& w) {
         // The card still runs in the very second it expires: with expired_time equal to now the
         // main rule hides the row and the secondary rule shows it. One second less and, for a
         // Session row, the two answers swap.
         w.g->world.save->monthlyChargeBonusInfo.expired_time = static_cast<lang::Int>(nowSeconds);
       },
       miniMonthCard(), P::Session{}, {false, true}},
      {"mini month card ended a second ago", [=](World& w) {
         w.g->world.save->monthlyChargeBonusInfo.expired_time = static_cast<lang::Int>(nowSeconds) - 1;
       },
       miniMonthCard(), period(), {true, true}},  // a Period row shows under the secondary rule anyway
      {"session mini month card ended", [=](World& w) {
         w.g->world.save->monthlyChargeBonusInfo.expired_time = static_cast<lang::Int>(nowSeconds) - 1;
       },
       miniMonthCard(), P::Session{}, {true, false}},
      {"growth funds none bought", none, growthFund(), P::Session{}, {true, false}},
      {"growth funds one bought", [](World& w) { w.g->world.save->userInfo.is_bought_fund_laite = true; },
       growthFund(), P::Session{}, {true, true}},
      {"growth funds all bought", [](World& w) {
         // All three flags are needed. With one still false there is a fund left to buy and the
         // main rule would show the row.
         auto& u = w.g->world.save->userInfo;
         u.is_bought_fund_laite = u.is_bought_fund_main_quest = u.is_bought_fund_ex_quest = true;
       },
       growthFund(), P::Session{}, {false, true}},
      {"growth funds locked", [](World& w) {
         // This overrides the chapter "0" that FeatureGlobalLogic sets by default. One fund is
         // bought as well, so the secondary rule would show the row if the lock did not come
         // first.
         vztest::putConfig(*w.g->assets, {{"growth_fund_unlock_chapter", "101"}});
         w.g->world.save->userInfo.is_bought_fund_laite = true;
       },
       growthFund(), P::Session{}, {false, false}},
  };
  // Each case gets a new World, since set changes the save, the store or the config and would
  // otherwise leak into the next case.
  for (const auto& c : cases) {
    World w;
    c.set(w);
    EXPECT_EQ(w.rules(c.link, c.pop), c.shown) << c.what;
  }
}

TEST(FeatureTransitionLogicTest, AStoneBuyRowFollowsTheStoreItemListAndItsProduct) {
  struct Case {
    const char* what;
    std::function<void(World&)> set;
    const char* product;
    Shown shown;
  };
  const auto none = [](World&) {};
  // The rows have the June period, so the secondary rule shows them in every case and the product
  // tests bear on the main rule alone.
  const Case cases[] = {
      {"offered and not sold out", none, "pack", {true, true}},
      {"sold out", [](World& w) { w.g->purchases.times[{"pack"}] = 1; }, "pack", {false, true}},
      {"an empty store item list", [](World& w) { w.g->storeItems.clear(); }, "pack", {false, true}},
      {"missing from the store item list", [](World& w) {
         // Unlike the case before, the list is not empty here; it holds another product, so the
         // search has to go by id.
         w.g->storeItems.clear();
         w.offerJune("fund");
       },
       "pack", {false, true}},
      {"a growth fund follows the fund test, not the sale", [](World& w) {
         // The fund product is still offered and has no purchase recorded, so a plain sale test
         // would show the row. The three flags in the save hide it.
         auto& u = w.g->world.save->userInfo;
         u.is_bought_fund_laite = u.is_bought_fund_main_quest = u.is_bought_fund_ex_quest = true;
       },
       "fund", {false, true}},
      {"a growth fund while one is left to buy", none, "fund", {true, true}},
      {"the mini month card while none runs", none, "mini", {true, true}},
      {"the mini month card while one runs", [](World& w) {
         w.g->world.save->monthlyChargeBonusInfo.expired_time = 2000000000;  // 2033
       },
       "mini", {false, true}},
      {"a product whose main quest is not cleared", none, "gated", {false, true}},
      {"a product whose main quest is cleared", [](World& w) {
         // Progress is stored by category and then by quest id. 101 has to match the main quest
         // that World gives to "gated".
         save::QuestProgress cleared;
         cleared.is_cleared = true;
         w.g->world.save->questProgress[quest::common::QuestCategory::MainQuest][quest::AnyQuestId{101}] = cleared;
       },
       "gated", {true, true}},
  };
  for (const auto& c : cases) {
    World w;
    c.set(w);
    EXPECT_EQ(w.rules(stone(c.product), period()), c.shown) << c.what;
  }
  World w;
  // The lambda covers both building the row and asking its rule, so the test does not fix which of
  // the two raises.
  const auto unknown = vztest::raised<error::ClientError>([&] { w.make(stone("nothing"), period()).isViewable(); });
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->code(), 8601);
}

TEST(FeatureTransitionLogicTest, APaymentProductRowShowsWithinTheProductsPeriodUntilSoldOut) {
  World w;
  EXPECT_EQ(w.rules(news(), P::PaymentProduct{{"pack"}}), Shown(true, true));
  // Its link still decides the unlock.
  w.g->tutorial = true;
  EXPECT_EQ(w.rules(boss(), P::PaymentProduct{{"pack"}}), Shown(false, false));
  w.g->tutorial = false;
  // The store item list is not asked.
  w.g->storeItems.clear();
  // A Session row with this link and no fund bought gives true and false. Both are true here, so
  // with a PaymentProduct pop kind the fund test of the link is not applied.
  EXPECT_EQ(w.rules(growthFund(), P::PaymentProduct{{"pack"}}), Shown(true, true));
  w.g->purchases.times[{"pack"}] = 1;
  // Selling out hides the row under both rules, whereas a StoneBuy row with its own period stays
  // visible under the secondary one.
  EXPECT_EQ(w.rules(news(), P::PaymentProduct{{"pack"}}), Shown(false, false));
  // The purchase is cleared first, so that the passed end of June is the only reason left for
  // hiding the row.
  w.g->purchases.times.clear();
  w.g->now = serverAt("2025-07-01 00:00:00");
  EXPECT_EQ(w.rules(news(), P::PaymentProduct{{"pack"}}), Shown(false, false));
}

TEST(FeatureTransitionLogicTest, TheStoreItemListHoldsBothEndsInMilliseconds) {
  World w;
  w.g->storeItems.clear();
  const double now = time::AppTime::getTime(serverAt(kNow));
  // "a" starts and ends at this very millisecond and still holds, so both ends are inclusive. "b"
  // starts one millisecond later, within the same second, so cutting to whole seconds would
  // wrongly accept it. "c" ended one millisecond ago.
  w.g->offer("a", now / 1000, now / 1000);
  w.g->offer("b", (now + 1) / 1000, now / 1000 + 5);
  w.g->offer("c", 0, (now - 1) / 1000);
  const auto row = w.make(news(), period());
  EXPECT_TRUE(row.isPeriodProduc("a"));
  EXPECT_FALSE(row.isPeriodProduc("b"));
  EXPECT_FALSE(row.isPeriodProduc("c"));
  EXPECT_FALSE(row.isPeriodProduc("pack"));
}

TEST(FeatureTransitionLogicTest, WhichStoreProductsConcernARow) {
  const World w;
  struct Case {
    L link;
    P pop;
    const char* product;
    bool related;
  };
  // A growth fund link matches the fund products by exact id, so "_EX" matches and "_ex" does not.
  // A PaymentProduct pop kind decides by its own product and overrides the link: the "mini" row is
  // not related to the "_MAIN" fund. A mini month card link is related to no product by itself,
  // not even to "mini".
  const Case cases[] = {
      {growthFund(), period(), "com.kestrun.vt.stonepack_Light", true},
      {growthFund(), period(), "com.kestrun.vt.stonepack_MAIN", true},
      {growthFund(), P::Session{}, "com.kestrun.vt.stonepack_EX", true},
      {growthFund(), period(), "com.kestrun.vt.stonepack_ex", false},
      {growthFund(), period(), "pack", false},
      {stone("pack"), period(), "pack", true},
      {stone("pack"), period(), "mini", false},
      {news(), P::PaymentProduct{{"mini"}}, "mini", true},
      {growthFund(), P::PaymentProduct{{"mini"}}, "com.kestrun.vt.stonepack_MAIN", false},
      {miniMonthCard(), period(), "mini", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(w.make(c.link, c.pop).isProductRelatedTo(c.product), c.related) << lang::show(c.link) << " " << c.product;
  }
}

}  // namespace
}  // namespace featureTransitionLogicTest
}  // namespace vavuzav::common::data::banner::feature
