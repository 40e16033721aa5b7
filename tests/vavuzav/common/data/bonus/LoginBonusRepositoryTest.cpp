// Login bonus days: the day after a day (wrapping within its group while
// it runs), the normal days to come, the running normal groups, the pages
// of a group, the rarity check and the slots' names and amounts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/bonus/LoginBonusKindTools.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusRepository.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/quest/support/QuestFacade.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::bonus;
using vavuzav::common::time::AppTime;

// One day in milliseconds, 24 * 60 * 60 * 1000, the unit in which these tests give their times.
constexpr double kDay = 86'400'000;

// A day's row with the same three rewards each time: 10 stones, nothing, and character 1001. The
// empty slot in the middle shows that slots keep their places. Of the group types, 0 is normal, 1
// is limited and 2 is neither.
LoginBonusValues day(lang::Int type, double start, double end) {
  LoginBonusValues v;
  v.bonus_group_type = type;
  v.start_time = AppTime::make(start);
  v.end_time = AppTime::make(end);
  v.bonus1_kind = LoginBonusKind::Stone{{10}};
  v.bonus2_kind = LoginBonusKind::None{};
  v.bonus3_kind = LoginBonusKind::Character{{.amount = 1, .character_id = {1001}}};
  return v;
}

// One table for most tests here, with groups chosen by when they run. A runs from 0, E from 50 and
// B from 100, each for 30 days by its first day; C runs for one day. L and X have other group
// types. P10, P15 and R end at time 0, which keeps them out of the lists of running groups.
struct Bonuses {
  Bonuses() {
    std::vector<std::tuple<std::string, lang::Int, LoginBonusValues>> rows;
    for (lang::Int i = 1; i <= 7; ++i) rows.emplace_back("A", i, day(0, 0, 30 * kDay));
    rows.emplace_back("B", 1, day(0, 100, 30 * kDay));
    // Ends earlier than day 1 of the same group, so the tests can tell a check on the day from a
    // check on the group's first day.
    rows.emplace_back("B", 2, day(0, 100, kDay));
    rows.emplace_back("C", 1, day(0, 0, kDay));
    rows.emplace_back("C", 2, day(0, 0, kDay));
    rows.emplace_back("E", 1, day(0, 50, 30 * kDay));
    rows.emplace_back("L", 1, day(1, 0, 30 * kDay));
    rows.emplace_back("X", 1, day(2, 0, 30 * kDay));
    rows.emplace_back("X", 2, day(2, 0, 30 * kDay));
    for (lang::Int i = 1; i <= 10; ++i) rows.emplace_back("P10", i, day(0, 0, 0));
    for (lang::Int i = 1; i <= 15; ++i) rows.emplace_back("P15", i, day(0, 0, 0));
    auto rarity = [](lang::Option<lang::Int> r) {
      auto v = day(0, 0, 0);
      v.rarity = r;
      v.name = lang::Some(std::string("Gift"));
      return v;
    };
    // Just below the range, just above it, its upper limit, and no rarity at all.
    rows.emplace_back("R", 1, rarity(lang::Some(lang::Int{0})));
    rows.emplace_back("R", 2, rarity(lang::Some(lang::Int{6})));
    rows.emplace_back("R", 3, rarity(lang::Some(lang::Int{5})));
    rows.emplace_back("R", 4, rarity(lang::None));
    std::vector<std::pair<std::vector<std::string>, LoginBonusValues>> cells;
    // The two key cells, group and index, identify the row; their order has to match the "#group"
    // and "#index" columns named below.
    for (const auto& [group, index, v] : rows) cells.push_back({{group, std::to_string(index)}, v});
    std::vector<std::string> names{"#group", "#index"};
    for (const auto& f : LoginBonusValues::kFieldNames) names.emplace_back(f);
    world.assets->put<LoginBonusTable>(vztest::csvSource<LoginBonusValues>(names, cells));
  }
  // Joins id and index without a separator to keep the expected lists short. Day 1 of group P10
  // therefore reads "P101", and day 10 reads "P1010".
  std::vector<std::string> days(const std::vector<LoginBonusLogic>& list) const {
    std::vector<std::string> out;
    for (const auto& b : list) out.push_back(b.id + std::to_string(b.index));
    return out;
  }
  vztest::OwnedWorld world;
  // Made at each ask: a repository reads its table when it is made.
  LoginBonusRepository repo() const { return LoginBonusRepository(world.assets); }
};

LoginBonusKey key(std::string group, lang::Int index) { return LoginBonusKey{{std::move(group)}, {index}}; }

TEST(LoginBonusDays, TheLastDayWrapsToDayOneWhileItRuns) {
  const Bonuses b;
  // The rows of group A alone, since getNextDayBonusKey and getNextIndex take a group's rows from
  // the caller.
  const auto& rows = *static_cast<const vavuzav::master::runtime::ILogicAssetContainer&>(*b.world.assets)
                          .getMasterTable<LoginBonusTable>()
                          ->get_data()
                          .get("A");
  // Index 8 does not exist in A, so the answer goes back to day 1. The time, one day in, is well
  // before the group's end at 30 days.
  const auto next = b.repo().getNextDayBonusKey(AppTime::make(kDay), rows, key("A", 7));
  ASSERT_TRUE(next.isSome());
  EXPECT_EQ(next.get(), key("A", 1));
  // The same key after the group has ended: no next day, rather than a wrap.
  EXPECT_TRUE(b.repo().getNextDayBonusKey(AppTime::make(31 * kDay), rows, key("A", 7)).isNone());
  // The index after one the group has; 1 after one it has not.
  EXPECT_EQ(LoginBonusRepository::getNextIndex(rows, 3), 4);
  EXPECT_EQ(LoginBonusRepository::getNextIndex(rows, 9), 1);
  // The last index is the highest one in the group, which has seven days.
  EXPECT_TRUE(b.repo().isLastIndex("A", 7));
  EXPECT_FALSE(b.repo().isLastIndex("A", 6));
}

// Indexes of a master row or a stored key at the limits of 32 bits: the
// index after one wraps. Group W holds -2147483648, -1, 1 and 2147483647.
TEST(LoginBonusDays, TheNextIndexWrapsAtTheLimits) {
  // Needs a world of its own, because group W has gaps and negative indexes that the shared groups
  // do not have.
  vztest::OwnedWorld world;
  std::vector<std::pair<std::vector<std::string>, LoginBonusValues>> cells;
  for (const lang::Int i : {INT32_MIN, -1, 1, INT32_MAX})
    cells.push_back({{"W", std::to_string(i)}, day(0, 0, 30 * kDay)});
  std::vector<std::string> names{"#group", "#index"};
  for (const auto& f : LoginBonusValues::kFieldNames) names.emplace_back(f);
  world.assets->put<LoginBonusTable>(vztest::csvSource<LoginBonusValues>(names, cells));
  const LoginBonusRepository repo(world.assets);
  const auto& rows = *static_cast<const vavuzav::master::runtime::ILogicAssetContainer&>(*world.assets)
                          .getMasterTable<LoginBonusTable>()
                          ->get_data()
                          .get("W");
  // What getNextIndex answers and what getNextDayBonusKey makes of it are kept apart, since the
  // second also needs the new index to exist in the group.
  struct Case {
    lang::Int index, next, nextDay;
  };
  // INT32_MAX + 1 wraps to INT32_MIN, which W has, so that is also the next day. From -1 the next
  // index is 0, which W lacks, so the next day falls back to 1. Index 0 is itself missing, so
  // getNextIndex already answers 1.
  for (const auto& c : {Case{INT32_MAX, INT32_MIN, INT32_MIN}, Case{INT32_MIN, INT32_MIN + 1, 1}, Case{-1, 0, 1},
                        Case{0, 1, 1}, Case{1, 2, 1}}) {
    EXPECT_EQ(LoginBonusRepository::getNextIndex(rows, c.index), c.next) << c.index;
    const auto next = repo.getNextDayBonusKey(AppTime::make(kDay), rows, key("W", c.index));
    ASSERT_TRUE(next.isSome()) << c.index;
    EXPECT_EQ(next.get(), key("W", c.nextDay)) << c.index;
  }
}

TEST(LoginBonusDays, NormalDaysToComeWithinAndAcrossGroups) {
  const Bonuses b;
  // The days listed start with the day asked for, and count is how many follow it. A count of 2
  // gives three days, and a count of 0 gives the day alone.
  struct Case {
    LoginBonusKey from;
    double time;
    lang::Int count;
    std::vector<std::string> days;
  };
  // Each further day is judged one day later than the one before. From C1 at time 0, C2 is judged
  // at one day, exactly its end, and is taken; at two days C is over, and A, which starts before E
  // and B, supplies its day 1.
  const std::vector<Case> cases{
      // An end equal to the new day's time is still taken.
      {key("B", 1), 0, 2, {"B1", "B2", "B1"}},
      {key("A", 6), 0, 3, {"A6", "A7", "A1", "A2"}},
      // C has ended by the second day: day 1 of the earliest running group.
      {key("C", 1), 0, 2, {"C1", "C2", "A1"}},
      {key("A", 3), 0, 0, {"A3"}},
      // A group type that is neither normal nor limited gives its own day alone.
      {key("X", 1), 0, 3, {"X1"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(b.days(b.repo().getNormalBonusesWithNextDays(c.from, AppTime::make(c.time), c.count)), c.days)
        << c.from.groupId.value;
  }
}

TEST(LoginBonusDays, LimitedOrUnservedDaysFail) {
  const Bonuses b;
  // The count is 0, so no following day is needed: the limited group is refused for its type
  // alone.
  const auto limited = vztest::raised<vavuzav::error::ClientError>(
      [&] { b.repo().getNormalBonusesWithNextDays(key("L", 1), AppTime::make(0), 0); });
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->code(), 3302);
  EXPECT_EQ(limited->messageText(), "试图按普通登录奖励方式处理限时登录奖励");
  // At 40 days every group has ended, so there is no day 1 to move on to.
  const auto none = vztest::raised<vavuzav::error::ClientError>(
      [&] { b.repo().getNormalBonusesWithNextDays(key("C", 1), AppTime::make(40 * kDay), 1); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), 2030);
  // The time in the message is that of the day being looked for, not the one passed in: 40 days
  // plus 1 is 11 February 1970 at midnight UTC, written here eight hours ahead.
  EXPECT_EQ(none->messageText(), "发放期间无普通奖励 时间1970-02-11 08:00:00");
  // A group with no rows makes get fail instead of giving an empty answer.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { b.repo().get("Z", 1); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

TEST(LoginBonusGroups, RunningNormalGroupsEarliestStartFirst) {
  const Bonuses b;
  // B is still listed at two days although its day 2 ended after one: the group counts as running
  // by its day 1. L and X are left out because of their types.
  EXPECT_EQ(b.repo().findNormalBonusGroupIdsFrom(AppTime::make(2 * kDay)), (std::vector<std::string>{"A", "E", "B"}));
  // C's day 1 ends exactly then: not running.
  EXPECT_EQ(b.repo().findNormalBonusGroupIdsFrom(AppTime::make(kDay)), (std::vector<std::string>{"A", "E", "B"}));
  // At 60, B has not started yet and C is still running. A and C both start at 0 and keep their
  // table order.
  EXPECT_EQ(b.repo().findNormalBonusGroupIdsFrom(AppTime::make(60)), (std::vector<std::string>{"A", "C", "E"}));
  // Day 1 of each group, in table order and with no regard to type or time, so ended, limited and
  // untyped groups are here too.
  EXPECT_EQ(b.days(b.repo().getBonusGroups()),
            (std::vector<std::string>{"A1", "B1", "C1", "E1", "L1", "X1", "P101", "P151", "R1"}));
}

TEST(LoginBonusPages, PageOfTheDayAndTheNextPage) {
  const Bonuses b;
  // The page and the one after it, then the page's number, the day's place on it and the number of
  // pages. The first two of these count from 0. Days per page is 7 unless a case sets it.
  struct Case {
    LoginBonusKey key;
    std::vector<std::string> page;
    std::vector<std::string> next;
    lang::Int index, found, total;
    lang::Int days = 7;
  };
  const std::vector<std::string> allOfP10{"P101", "P102", "P103", "P104", "P105",
                                          "P106", "P107", "P108", "P109", "P1010"};
  // Day 9 of P10 has offset 8, so with 7 days a page it is on page 8 / 7 = 1 at place 8 % 7 = 1.
  // Ten days round up to two pages. On the last page the next page is empty, not a repeat of the
  // first.
  const std::vector<Case> cases{
      {key("P10", 9), {"P108", "P109", "P1010"}, {}, 1, 1, 2},
      {key("P15", 3),
       {"P151", "P152", "P153", "P154", "P155", "P156", "P157"},
       {"P158", "P159", "P1510", "P1511", "P1512", "P1513", "P1514"},
       0, 2, 3},
      {key("P15", 15), {"P1515"}, {}, 2, 0, 3},
      // Pages as long as the integers allow: one page, whose count is
      // rounded up past 32 bits.
      {key("P10", 9), allOfP10, {}, 0, 8, 1, std::numeric_limits<lang::Int>::max() - 1},
      {key("P10", 1), allOfP10, {}, 0, 0, 1, std::numeric_limits<lang::Int>::max()},
  };
  for (const auto& c : cases) {
    const auto d = b.repo().getBonusDivisionByDays(c.key, c.days);
    EXPECT_EQ(b.days(d.bonusList), c.page);
    EXPECT_EQ(b.days(d.nextBonusList), c.next);
    EXPECT_EQ(d.divisionIndex, c.index);
    EXPECT_EQ(d.indexFoundInDivision, c.found);
    EXPECT_EQ(d.divisionTotal, c.total);
  }
  // An index just past the end of the group is an error, even though the last page still has room
  // for it.
  const auto absent = vztest::raised<vavuzav::error::ClientError>([&] { b.repo().getBonusDivisionByDays(key("P10", 11), 7); });
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->code(), 3303);
  EXPECT_EQ(absent->messageText(), "登录分组 \"P10\" 内，未发现index \"11\" 。");
  // A page of 0 days cannot be divided into, and fails with a different error type from the
  // missing index.
  EXPECT_TRUE(vztest::raised<lang::TextError>([&] { b.repo().getBonusDivisionByDays(key("P10", 1), 0); }));
}

TEST(LoginBonusDay, RarityFromOneToFive) {
  const Bonuses b;
  // Indexes 1 and 2 hold rarities 0 and 6, one step outside the range on either side.
  for (const lang::Int index : {1, 2}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { b.repo().get("R", index).get_rarity(); });
    ASSERT_TRUE(e) << index;
    EXPECT_EQ(e->code(), 2352);
    EXPECT_EQ(e->messageText(), "稀有度有效数值是从1到5");
  }
  EXPECT_EQ(b.repo().get("R", 3).get_rarity(), lang::Some(lang::Int{5}));
  // A row without a rarity is not checked against the range; it answers None.
  EXPECT_TRUE(b.repo().get("R", 4).get_rarity().isNone());
}

TEST(LoginBonusDay, RowAnswersAndSlots) {
  Bonuses b;
  // Adds the item tables to the same container as the bonus rows, because the name of an Item
  // reward is looked up by its id.
  vztest::putItemTables(*b.world.assets);
  const auto gift = b.repo().get("R", 3);
  EXPECT_EQ(gift.toString(), "[LoginBonus id: R, index: 3, name: Some(Gift)]");
  EXPECT_EQ(b.repo().get("A", 1).toString(), "[LoginBonus id: A, index: 1, name: None]");
  // The row's number becomes a named type: 0 is Normal and 1 is Limited. The 2 of group X has no
  // name and gives None, not an error.
  EXPECT_EQ(gift.get_groupType().get().value, "Normal");
  EXPECT_EQ(b.repo().get("L", 1).get_groupType().get().value, "Limited");
  EXPECT_TRUE(b.repo().get("X", 1).get_groupType().isNone());
  EXPECT_EQ(gift.get_key(), key("R", 3));
  // Collected from the character slots alone; the stone slot and the empty slot add nothing.
  EXPECT_EQ(gift.get_rewardsCharacterIds(), (std::vector<lang::Int>{1001}));
  const auto slots = gift.get_bonusRewards();
  // The empty slot is kept in the list, so a position here matches the slot number in the row. It
  // has an amount of 0 and no name.
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(LoginBonusKindTools::getAmount(slots[0]), 10);
  EXPECT_EQ(LoginBonusKindTools::getAmount(slots[1]), 0);
  vztest::QuestFacade facade{b.world};
  EXPECT_TRUE(LoginBonusKindTools::getName(slots[1], facade).isNone());
  // Stone and mana carry only an amount, so their names depend on the kind alone, while an Item
  // also needs its item_id.
  EXPECT_EQ(LoginBonusKindTools::getName(slots[0], facade).get(), "common_stone");
  EXPECT_EQ(LoginBonusKindTools::getName(LoginBonusKind::Item{{.amount = 2, .item_id = {1}}}, facade).get(), "item");
  EXPECT_EQ(LoginBonusKindTools::getName(LoginBonusKind::Mana{{5}}, facade).get(), "common_mana");
}

TEST(PremiumLoginBonusDay, RowAnswers) {
  auto shared = std::make_shared<vztest::AbilityAssets>();
  // Needs only the premium table, so it uses a bare container instead of the shared fixture.
  PremiumLoginBonusValues v;
  v.name = "Premium";
  // Above the limit of 5, yet the row can still be loaded, printed and asked for its rewards; only
  // get_rarity refuses it.
  v.rarity = lang::Some(lang::Int{7});
  v.bonus1_kind = LoginBonusKind::Mana{{5}};
  v.bonus2_kind = LoginBonusKind::None{};
  v.bonus3_kind = LoginBonusKind::None{};
  std::vector<std::string> names{"#group", "#index"};
  for (const auto& f : PremiumLoginBonusValues::kFieldNames) names.emplace_back(f);
  shared->put<PremiumLoginBonusTable>(vztest::csvSource<PremiumLoginBonusValues>(names, {{{"p", "2"}, v}}));
  const PremiumLoginBonusRepository repo(shared);
  const auto bonus = repo.getByKey({{"p"}, {2}});
  // The name is a plain text in this table, so it is printed without the Some(...) seen for
  // ordinary login bonuses.
  EXPECT_EQ(bonus.toString(), "[PremiumLoginBonus id: p, index: 2, name: Premium]");
  EXPECT_EQ(bonus.get_bonusRewards().size(), 3u);
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { bonus.get_rarity(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2352);
}

}  // namespace
