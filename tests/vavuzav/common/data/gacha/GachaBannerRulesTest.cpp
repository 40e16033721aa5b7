// A banner's rules: the draw kinds each page enables with their costs, the
// pages without rules, the free and paid split, the ticket extension of the
// period, availability, ticket names, movies and odds by prize kind, trial
// reading, feature content and the assets booked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentLogic.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValues.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"
#include "vavuzav/common/data/quest/support/QuestFacade.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::gacha;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;

// Runs the banner rules against twelve prepared gacha rows that differ in page kind, cost, ticket
// and prize. A test takes a banner by id, sets balances, items or draw status in the shared save,
// and asks GachaLogic for its draw kinds, costs, period, availability, ticket names or odds.
// Banner and player read the same world, so a change to the save shows in the next question.
// Failures are caught as client errors and checked by code, often by message too.
constexpr double kEnd = 2000000;  // a whole second

// The world is a member, so it exists before the constructor body fills its tables, although it is
// declared last.
struct Banners {
  Banners() {
    // The rows made here share one period and a character prize, with item 10 as the single ticket
    // and item 12 as the crazy ten-times ticket. No plain ten-times ticket is set, which the
    // ticket name test relies on.
    auto page = [](GachaPageKind kind) {
      auto row = vztest::gachaRow(1000000, kEnd, vztest::characterPrize(false));
      row.page_kind = std::move(kind);
      row.once_ticket_item_id = lang::Some(vavuzav::master::generated::ItemId{10});
      row.crazy_ten_times_ticket_item_id = lang::Some(vavuzav::master::generated::ItemId{12});
      return row;
    };
    // Banner 8 is banner 1 with a ticket expiry 1000000 after the normal end, which leaves room to
    // test times between the two.
    auto extended = page(GachaPageKind::Normal{{50, 500, 30}});
    extended.ticket_expiry_time = lang::Some(AppTime::make(3000000));
    // Banner 9 is a ticket page whose ticket is taken away again, so asking for its availability
    // must fail.
    auto noTicket = page(GachaPageKind::OneTimeTicketOnly{});
    noTicket.once_ticket_item_id = lang::None;
    auto gear = vztest::gachaRow(1000000, kEnd, vztest::equipmentPrize(false));
    gear.string_id = "gear";
    vztest::putGachaRows(*w.assets, {{1, page(GachaPageKind::Normal{{50, 500, 30}})},
                                     {2, page(GachaPageKind::TenTimesPerAccount{{80}})},
                                     {3, page(GachaPageKind::OneTimeTicketOnly{})},
                                     {4, page(GachaPageKind::TenTimesTicketOnly{})},
                                     {5, page(GachaPageKind::CrazyTenTimesTicketOnly{})},
                                     {6, page(GachaPageKind::TicketOnly{})},
                                     {7, page(GachaPageKind::OneTime{})},
                                     {8, extended},
                                     {9, noTicket},
                                     {10, gear},
                                     {11, page(GachaPageKind::Normal{{150, 500, 50}})},
                                     {12, page(GachaPageKind::Normal{{-5, 500, 50}})}});
    // Only banner 1 has feature rows, and their indexes run 3, 1, 2, so a result sorted by index
    // would differ from the table order.
    w.assets->put<GachaFeatureContentTable>(vztest::csvSource<GachaFeatureContentValues>(
        {"#gacha", "#index", "asset_kind", "link_kind"},
        {{{"1", "3"}, {GachaFeatureContentAssetKind::Image{{"a"}}, lang::None}},
         {{"1", "1"}, {GachaFeatureContentAssetKind::Image{{"b"}}, lang::None}},
         {{"1", "2"}, {GachaFeatureContentAssetKind::Image{{"c"}}, lang::None}}}));
  }
  // A new logic object is made on every call, over the same assets.
  GachaLogic banner(lang::Int id) const { return GachaLogic({id}, w.assets); }
  void money(lang::Int free, lang::Int paid) {
    w.save->userInfo.free_vmoney.value = free;
    w.save->userInfo.vmoney.value = paid;
  }
  vztest::OwnedWorld w;
};

std::vector<lang::Int> kinds(const GachaLogic& g) {
  // The order given by the banner is kept, so the tests below check sequence as well as content.
  std::vector<lang::Int> out;
  for (const auto k : g.getEnableDrawKinds()) out.push_back(k.value);
  return out;
}

TEST(GachaLogic, EachPageEnablesItsDrawKindsInTheFixedOrder) {
  const Banners t;
  using V = std::vector<lang::Int>;
  // The order is not numeric: 11 comes before 8, and 10 before 9. Compared with this page, page 3
  // lacks kinds 2 and 5, while pages 4 and 5 lack 1 and 5.
  EXPECT_EQ(kinds(t.banner(1)), (V{1, 2, 3, 4, 5, 11, 8, 10, 9, 12, 13, 14}));
  EXPECT_EQ(kinds(t.banner(2)), (V{7, 11, 8}));
  EXPECT_EQ(kinds(t.banner(3)), (V{1, 3, 4, 11, 8, 10, 9, 12, 13, 14}));
  EXPECT_EQ(kinds(t.banner(4)), (V{2, 3, 4, 11, 8, 10, 9, 12, 13, 14}));
  EXPECT_EQ(kinds(t.banner(5)), (V{2, 3, 4, 11, 8, 10, 9, 12, 13, 14}));
  const auto normal = t.banner(1);
  // The row's three costs 50, 500 and 30 answer for kinds 1, 2 and 5. Kind 3 is paid with a ticket
  // and costs 0.
  EXPECT_EQ(normal.getCost({1}), 50);
  EXPECT_EQ(normal.getCost({2}), 500);
  EXPECT_EQ(normal.getCost({5}), 30);
  EXPECT_EQ(normal.getCost({3}), 0);
  EXPECT_EQ(t.banner(2).getCost({7}), 80);
  EXPECT_EQ(t.banner(3).getCost({1}), 0);
  // Kind 7 is not enabled on a normal page, so asking for its cost raises an error instead of
  // returning 0.
  const auto e = vztest::raised<ClientError>([&] { normal.getCost({7}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2032);
  EXPECT_EQ(e->messageText(), "");
  EXPECT_FALSE(t.banner(3).get_hasTenTimes());
  EXPECT_TRUE(t.banner(5).get_isCrazyTenTimesTicketOnly());
}

TEST(GachaLogic, PagesWithoutRulesFailButStillOfferTheFreeDraws) {
  const Banners t;
  for (const lang::Int id : {6, 7}) {
    const auto g = t.banner(id);
    // Kinds 8 and 11 are answered even though the page has no rules, while listing the kinds or
    // asking for availability ends in error 9100.
    EXPECT_TRUE(g.isEnabledDrawKind({8})) << id;
    EXPECT_TRUE(g.isEnabledDrawKind({11})) << id;
    EXPECT_EQ(g.getCost({11}), 0);
    EXPECT_EQ(vztest::raised<ClientError>([&] { g.getEnableDrawKinds(); })->code(), 9100);
    EXPECT_EQ(vztest::raised<ClientError>([&] { g.isAvailable(*t.w.player, AppTime::make(1500000), false); })->code(),
              9100);
  }
  const auto g = t.banner(6);
  // The message names the rule that was asked for, so the cost and availability questions give
  // different texts on the same page.
  EXPECT_EQ(vztest::raised<ClientError>([&] { g.isEnabledDrawKind({1}); })->messageText(),
            "TODO xxxxxxxxxx-70885\u3000关于get_onceCost方法，对扭蛋页面类型:TicketOnly的case分支未安装");
  EXPECT_EQ(vztest::raised<ClientError>([&] { g.isAvailable(*t.w.player, AppTime::make(1500000), false); })
                ->messageText(),
            "TODO xxxxxxxxxx-70885\u3000关于isGachaAvailable方法，对扭蛋页面类型:TicketOnly的case分支未安装");
}

TEST(GachaLogic, FreeVirtualMoneyGoesFirstAndPaidOnlyKindsIgnoreIt) {
  Banners t;
  struct Case {
    lang::Int gacha, kind, free, paid, freePart, paidPart;
    bool enough;
    lang::Int shortage;
  };
  // Without wrapping, the free part is the smaller of cost and free balance, the paid part is the
  // rest, and the shortage is that rest less the paid balance. Banner 11, kind 1 with free 30 and
  // paid 100: 150 splits into 30 and 120, and 120 - 100 leaves 20. Banner 12 has its cost raised
  // to 0, so a free balance of INT32_MIN leaves 2147483648 to pay; with paid 100 the shortage is
  // 2147483548.
  const Case cases[] = {
      {1, 1, 30, 100, 30, 20, true, 0},      // 50 splits 30 / 20
      {11, 1, 30, 100, 30, 120, false, 20},  // 150 falls 20 short
      {11, 5, 1000, 40, 0, 50, false, 10},   // paid-only 50 with paid 40
      {1, 3, 0, 0, 0, 0, true, 0},           // a ticket costs no money
      {1, 8, 0, 0, 0, 0, true, 0},
      {12, 1, 30, 100, 0, 0, true, 0},  // a negative cost column costs nothing
      // A negative balance: the shortage passes the integer range and is
      // held at its top, never wrapped below 0.
      {11, 5, 0, INT32_MIN, 0, 50, false, INT32_MAX},
      {11, 1, 0, INT32_MIN, 0, 150, false, INT32_MAX},
      {11, 5, 0, -5, 0, 50, false, 55},
      // At the limits of 32 bits the paid part shown wraps, while enough
      // and the shortage go by the exact part: a free debt of 2147483648
      // stones is not covered by any paid balance.
      {12, 1, INT32_MIN, 100, INT32_MIN, INT32_MIN, false, 2147483548},
      {12, 1, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, false, 1},
      {12, 1, INT32_MIN + 1, INT32_MAX, INT32_MIN + 1, INT32_MAX, true, 0},
      {11, 1, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN + 150, false, INT32_MAX},
      {11, 1, -1, 0, -1, 151, false, 151},
      {11, 1, INT32_MAX, 0, 150, 0, true, 0},
      {11, 1, 0, INT32_MAX, 0, 150, true, 0},
  };
  for (const Case& c : cases) {
    // The balances are written into the save before the questions, since the player takes them
    // from there.
    t.money(c.free, c.paid);
    const auto g = t.banner(c.gacha);
    const auto& p = *t.w.player;
    // All four answers are checked on every row, because the shown paid part may wrap while enough
    // and shortage must still agree with the exact amount.
    EXPECT_EQ(g.getCostOfFreeVirtualMoney(p, {c.kind}), c.freePart) << c.gacha << " " << c.kind;
    EXPECT_EQ(g.getCostOfPaidVirtualMoney(p, {c.kind}), c.paidPart) << c.gacha << " " << c.kind;
    EXPECT_EQ(g.hasEnoughMoney(p, {c.kind}), c.enough) << c.gacha << " " << c.kind;
    EXPECT_EQ(g.getShortage(p, {c.kind}), c.shortage) << c.gacha << " " << c.kind;
  }
  // A ticket kind on a once-per-account page is disabled.
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.banner(2).getShortage(*t.w.player, {3}); })->code(), 2032);
}

// Times are compared by whole seconds of 1000 units. The end 2000000 plus 999 is still in second
// 2000, plus 1000 is in 2001 and too late; the start less 999 falls in second 999 and is too
// early.
TEST(GachaLogic, TheOwnTicketsExtendThePeriodToTheirExpiry) {
  Banners t;
  const auto g = t.banner(8);
  const auto& p = *t.w.player;
  // Whole seconds, both ends inclusive.
  EXPECT_TRUE(g.isWithinPeriod(p, AppTime::make(kEnd + 999), false));
  EXPECT_FALSE(g.isWithinPeriod(p, AppTime::make(kEnd + 1000), false));
  EXPECT_FALSE(g.isWithinPeriod(p, AppTime::make(1000000 - 999), false));
  // The crazy ticket does not extend.
  t.w.save->items[{12}] = 1;
  // Item 12 is held here, yet the end does not move; only once item 10 is added does it become
  // 3000000.
  EXPECT_EQ(g.getExtendedEndTime(p), AppTime::make(kEnd));
  t.w.save->items[{10}] = 1;
  EXPECT_EQ(g.getExtendedEndTime(p), AppTime::make(3000000));
  // The last argument decides whether the ticket's extension counts. With true the period runs
  // through second 3000; with false, 2500000 is already outside although the ticket is held.
  EXPECT_TRUE(g.isWithinPeriod(p, AppTime::make(3000999), true));
  EXPECT_FALSE(g.isWithinPeriod(p, AppTime::make(3001000), true));
  EXPECT_FALSE(g.isWithinPeriod(p, AppTime::make(2500000), false));
  // Without an expiry the end stays.
  EXPECT_EQ(t.banner(1).getExtendedEndTime(p), AppTime::make(kEnd));
  // Trial reading takes the plain period.
  EXPECT_TRUE(g.getTrialReadingCharacters(p, AppTime::make(2500000)).empty());
}

TEST(GachaLogic, AvailabilityByPage) {
  Banners t;
  const auto& p = *t.w.player;
  const auto now = AppTime::make(1500000);
  EXPECT_TRUE(t.banner(1).isAvailable(p, now, false));
  EXPECT_FALSE(t.banner(1).isAvailable(p, AppTime::make(kEnd + 1000), false));
  EXPECT_TRUE(t.banner(2).isAvailable(p, now, false));  // no draw status yet
  // A missing draw status counts as not yet drawn. Once the status exists, its isAccountFirst flag
  // decides.
  t.w.save->gachaStatus[{2}].isAccountFirst = false;
  EXPECT_FALSE(t.banner(2).isAvailable(p, now, false));
  t.w.save->gachaStatus[{2}].isAccountFirst = true;
  EXPECT_TRUE(t.banner(2).isAvailable(p, now, false));
  // A single-ticket page is closed, even within its period, until item 10 is held.
  EXPECT_FALSE(t.banner(3).isAvailable(p, now, false));
  t.w.save->items[{10}] = 1;
  EXPECT_TRUE(t.banner(3).isAvailable(p, now, false));
  // Holding item 10 does not help here: the row names no ticket, which is an error and not merely
  // an unavailable banner.
  const auto e = vztest::raised<ClientError>([&] { t.banner(9).isAvailable(p, now, false); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 7232);
  EXPECT_EQ(e->messageText(), "単発ガチャを引くためのチケットが設定されていません");
  EXPECT_TRUE(t.banner(1).ticketApplicable({10}));
  EXPECT_FALSE(t.banner(1).ticketApplicable({12}));
}

TEST(GachaLogic, TicketNamesAndTheirFailures) {
  Banners t;
  const vztest::QuestFacade global(t.w);
  const auto g = t.banner(1);
  EXPECT_EQ(g.getTicketName({3}, global), "item");
  struct Case {
    lang::Int kind, code;
    const char* message;
  };
  // Two failures are kept apart: 2053 for a kind that is not drawn with a ticket, and 7232 for a
  // ticket kind whose row names no ticket item. Kinds 5 and 7 add a paid-only note to the first
  // message.
  for (const Case c : {Case{1, 2053, "指定的种类不是券"}, Case{11, 2053, "指定的种类不是券"},
                       Case{5, 2053, "指定的种类不是券(仅限有偿)"}, Case{7, 2053, "指定的种类不是券(仅限有偿)"},
                       Case{4, 7232, "10連ガチャを引くためのチケットが設定されていません"},
                       Case{9, 7232, "ワイルドカードで10連ガチャを引くためのチケットが設定されていません"},
                       Case{12, 7232, "ワイルドカードで1回ガチャを引くためのチケットが設定されていません"}}) {
    const auto e = vztest::raised<ClientError>([&] { g.getTicketName({c.kind}, global); });
    ASSERT_TRUE(e) << c.kind;
    EXPECT_EQ(e->code(), c.code) << c.kind;
    EXPECT_EQ(e->messageText(), c.message) << c.kind;
  }
}

TEST(GachaLogic, MoviesAndOddsFollowThePrizeKind) {
  const Banners t;
  const auto gear = t.banner(10);
  // An equipment banner has no movie. This message carries the row's string id "gear", while the
  // odds messages carry the numeric id.
  const auto e = vztest::raised<ClientError>([&] { gear.get_movieId(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2043);
  EXPECT_EQ(e->messageText(), "扭蛋(gear)为不存在动画ID的扭蛋");
  EXPECT_EQ(vztest::raised<ClientError>([&] { gear.getCharacterOdds(); })->messageText(), "扭蛋ID=10 不是角色扭蛋");
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.banner(1).getEquipmentOdds(); })->messageText(),
            "扭蛋ID=1 不是装备扭蛋");
  // Trial reading on an equipment banner gives an empty list, unlike the character odds, which
  // raise.
  EXPECT_TRUE(gear.getTrialReadingCharacters(*t.w.player, AppTime::make(1500000)).empty());
  EXPECT_EQ(t.banner(1).getGachaConfigAssetPath(), "gacha/");
}

TEST(GachaLogic, FeaturePiecesInTableOrderNewOnEveryCall) {
  const Banners t;
  const auto g = t.banner(1);
  const auto first = g.getFeatureImages();
  const auto second = g.getFeatureImages();
  ASSERT_EQ(first.size(), 3u);
  std::vector<lang::Int> indexes;
  // The cast is to a reference, so a piece of another type would throw here instead of giving a
  // null pointer.
  for (const auto& piece : first) indexes.push_back(dynamic_cast<const GachaFeatureContentLogic&>(*piece).index);
  EXPECT_EQ(indexes, (std::vector<lang::Int>{3, 1, 2}));
  // The pointers differ, so a caller cannot count on getting the same piece object twice.
  EXPECT_NE(first[0], second[0]);
  // A banner without feature rows raises an error naming its id; it does not return an empty list.
  const auto e = vztest::raised<ClientError>([&] { t.banner(2).getFeatureImages(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2032);
  EXPECT_EQ(e->messageText(), "与扭蛋ID: 2 相匹配的特辑图片不存在");
}

TEST(GachaLogic, AssetsBookTheRarityTableTheNotesAndTheEntryTablesInOrder) {
  const Banners t;
  vztest::RecordingBuilder builder;
  t.banner(1).resolveAssetPathCollection(builder);
  std::vector<std::string> masters;
  // The builder records other lines too, so only the master table lines are kept, in the order
  // they were booked. The rarity table must come first, followed by the entry tables c3, c4 and
  // c5.
  std::copy_if(builder.lines.begin(), builder.lines.end(), std::back_inserter(masters),
               [](const std::string& l) { return l.starts_with("master "); });
  EXPECT_EQ(masters, (std::vector<std::string>{"master /gacha_odds/odds vavuzav.master.generated.GachaRarityOddsTable",
                                               "master /gacha_odds/c3 vavuzav.master.generated.GachaOddsTable",
                                               "master /gacha_odds/c4 vavuzav.master.generated.GachaOddsTable",
                                               "master /gacha_odds/c5 vavuzav.master.generated.GachaOddsTable"}));
}

}  // namespace
