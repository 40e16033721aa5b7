// The boss-battle pickup lookup over hand-laid tables: events in table
// order, each one's running schedules by ascending id, nothing running
// while the system is locked, a schedule of an event not running left out,
// and the stage nodes of schedules as composite ids; the screens' getters
// and the reward group read from files whose columns are named by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventPeek.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventSchedulePeek.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace bb = vavuzav::common::data::bossBattle;
using vztest::serverAt;

// Only the two times are set, so every other column keeps the default of a fresh row. Tests that
// need a text, a rate or an image must lay their own file instead, as the column test at the end
// does.
bb::BossBattleMultiPickupEventValues event(const std::string& start, const std::string& end) {
  bb::BossBattleMultiPickupEventValues v;
  v.start_time = serverAt(start);
  v.end_time = serverAt(end);
  return v;
}

// The chapter and the node are both plain integers, so swapping them still compiles and shows only
// in the composite id: chapter 4 and node 25 give 4025, the other way round 25004. The two times
// bound the pickup itself, apart from the period of the event it belongs to.
bb::BossBattleMultiPickupEventScheduleValues schedule(lang::Int chapter, lang::Int node, const std::string& start,
                                                      const std::string& end) {
  bb::BossBattleMultiPickupEventScheduleValues v;
  v.chapter_id = chapter;
  v.stage_node_id = node;
  v.pickup_start_time = serverAt(start);
  v.pickup_end_time = serverAt(end);
  return v;
}

// googletest builds a new fixture for each test, so both tables are laid afresh and no test sees
// another's assets.
class BossBattleRepositoryTest : public ::testing::Test {
 protected:
  BossBattleRepositoryTest() {
    // The ids are out of ascending order on purpose: a lookup that sorted events would give 2
    // before 5 and fail. Events 5 and 2 share May, while 9 runs only in June.
    vztest::putKeyedRows<bb::BossBattleMultiPickupEventTable>(
        *assets, std::vector<std::pair<lang::Int, bb::BossBattleMultiPickupEventValues>>{
                     {5, event("2024-05-01 00:00:00", "2024-05-31 00:00:00")},
                     {2, event("2024-05-01 00:00:00", "2024-05-31 00:00:00")},
                     {9, event("2024-06-01 00:00:00", "2024-06-30 00:00:00")}});
    using Row = bb::BossBattleMultiPickupEventScheduleValues;
    // Each key is the event id, then the schedule id. Event 5 lists schedule 3 before 1, so
    // sorting by id is visible, and event 2 has a gap between 10 and 20 May in which it runs
    // without a schedule.
    const std::vector<std::pair<std::vector<lang::Int>, Row>> rows{
        {{5, 3}, schedule(12, 3, "2024-05-01 00:00:00", "2024-05-10 00:00:00")},
        {{5, 1}, schedule(4, 25, "2024-05-01 00:00:00", "2024-05-10 00:00:00")},
        {{2, 1}, schedule(7, 1, "2024-05-01 00:00:00", "2024-05-10 00:00:00")},
        {{2, 2}, schedule(7, 2, "2024-05-20 00:00:00", "2024-05-30 00:00:00")},
        // Running, but its event is not.
        {{9, 1}, schedule(8, 1, "2024-05-01 00:00:00", "2024-05-10 00:00:00")}};
    // The two key columns come first, and the value columns follow in the order of kFieldNames,
    // the same order in which a row's cells must be laid.
    std::vector<std::string> names{"#event", "#schedule"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    // Both key parts are read without a bounds check, so every entry of rows must name an event
    // and a schedule.
    for (const auto& [keys, row] : rows) keyed.push_back({{std::to_string(keys[0]), std::to_string(keys[1])}, row});
    assets->put<bb::BossBattleMultiPickupEventScheduleTable>(vztest::csvSource<Row>(names, keyed));
  }
  // The initializer here runs before the constructor's body, which already puts tables into the
  // assets.
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
};

TEST_F(BossBattleRepositoryTest, RunningSchedulesEventByEventInTableOrder) {
  const bb::BossBattleRepository repository(true, assets);
  // At this instant events 5 and 2 run, with schedules 1 and 3 of the first and schedule 1 of the
  // second. Schedule 2 of event 2 starts only on 20 May.
  const auto at = serverAt("2024-05-05 12:00:00");
  std::vector<lang::Int> events;
  for (const auto& e : repository.getMultiPickupEventsWithinPeriod(at)) events.push_back(e.id);
  EXPECT_EQ(events, (std::vector<lang::Int>{5, 2}));
  const auto schedules = repository.getMultiPickupEventSchedulesWithinPeriod(at);
  // The ids are chapter * 1000 + node: 4 and 25 give 4025, 12 and 3 give 12003, 7 and 1 give 7001.
  // An 8001 here would mean that the schedule of event 9 slipped in although its event starts in
  // June.
  EXPECT_EQ(bb::BossBattleRepository::getBossBattleStageNodeCompositeIds(schedules),
            (std::vector<lang::Int>{4'025, 12'003, 7'001}));
  EXPECT_TRUE(bb::BossBattleRepository::getBossBattleStageNodeCompositeIds({}).empty());
  // A running event whose schedules all lie elsewhere adds nothing.
  EXPECT_EQ(bb::BossBattleRepository::getBossBattleStageNodeCompositeIds(
                repository.getMultiPickupEventSchedulesWithinPeriod(serverAt("2024-05-15 00:00:00"))),
            std::vector<lang::Int>{});
}

TEST_F(BossBattleRepositoryTest, LockedRunsNothingButStillListsEvents) {
  const bb::BossBattleRepository repository(false, assets);
  // The same instant finds running events in the test above, so the empty results below come from
  // the flag alone.
  const auto at = serverAt("2024-05-05 12:00:00");
  EXPECT_TRUE(repository.getMultiPickupEventsWithinPeriod(at).empty());
  EXPECT_TRUE(repository.getMultiPickupEventSchedulesWithinPeriod(at).empty());
  // The full list and the lookup by id ignore both the lock and the time: event 9 is found
  // although it has not begun.
  EXPECT_EQ(repository.getMultiPickupEvents().size(), 3U);
  EXPECT_EQ(repository.getMultiPickupEvent(9).getPeriod().startTime(), serverAt("2024-06-01 00:00:00"));
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { repository.getMultiPickupEvent(4); });
  // Stops the test here if nothing was raised, since the next line dereferences the result.
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

// The read views of an event and of a schedule answer as the logics do.
TEST_F(BossBattleRepositoryTest, EachViewAnswersAsTheLogicDoes) {
  const bb::BossBattleRepository repository(true, assets);
  const auto event = repository.getMultiPickupEvent(5);
  // Schedules come by ascending id, so index 1 is schedule 3 of event 5. It is held by value
  // because the view below refers to it until the end of the test.
  const auto schedule = event.getAllEventSchedules().at(1);
  const bb::BossBattleMultiPickupEventPeek& ev = event;
  const bb::BossBattleMultiPickupEventSchedulePeek& sv = schedule;
  // Turns a period into text so that every getter, whatever its type, fits the one string
  // comparison.
  const auto period = [](const vavuzav::common::time::TimeRange& r) {
    return r.startTime().toString() + ".." + r.endTime().toString();
  };
  struct Case {
    const char* what;
    // The lambdas capture the locals by reference, so they may be called only within this test.
    std::function<std::string()> direct, viewed;
  };
  const std::vector<Case> cases{
      {"event get_rewardIncreaseRate", [&] { return std::to_string(event.get_rewardIncreaseRate()); },
       [&] { return std::to_string(ev.get_rewardIncreaseRate()); }},
      {"event getPeriod", [&] { return period(event.getPeriod()); }, [&] { return period(ev.getPeriod()); }},
      {"schedule get_bossBattleStageNodeCompositeId",
       [&] { return std::to_string(schedule.get_bossBattleStageNodeCompositeId()); },
       [&] { return std::to_string(sv.get_bossBattleStageNodeCompositeId()); }},
      {"schedule getPeriod", [&] { return period(schedule.getPeriod()); }, [&] { return period(sv.getPeriod()); }},
  };
  for (const auto& c : cases) EXPECT_EQ(c.viewed(), c.direct()) << c.what;
  // Agreement alone would also hold if both sides were wrong alike, so one value of each view is
  // pinned: 12 * 1000 + 3, and the start of event 5.
  EXPECT_EQ(sv.get_bossBattleStageNodeCompositeId(), 12'003);
  EXPECT_EQ(ev.getPeriod().startTime(), serverAt("2024-05-01 00:00:00"));
}

// The files name their columns; the rows must read them under those names
// and in that order, or a pickup's reward group never reaches its schedule.
TEST(BossBattlePickupColumns, HandWrittenFilesReachEveryGetter) {
  // Written out rather than taken from kFieldNames, so that a renamed, moved or added column fails
  // the comparisons below.
  const std::vector<std::string> eventColumns{"string_id",  "rich_text", "reward_increase_rate",
                                              "boss_battle_top_background_image", "start_time", "end_time",
                                              "flash_frame_reference"};
  const std::vector<std::string> scheduleColumns{"chapter_id",        "stage_node_id",
                                                 "background_image",  "boss_battle_additional_score_reward",
                                                 "pickup_start_time", "pickup_end_time",
                                                 "flash_frame_reference"};
  EXPECT_EQ(std::vector<std::string>(bb::BossBattleMultiPickupEventValues::kFieldNames.begin(),
                                     bb::BossBattleMultiPickupEventValues::kFieldNames.end()),
            eventColumns);
  EXPECT_EQ(std::vector<std::string>(bb::BossBattleMultiPickupEventScheduleValues::kFieldNames.begin(),
                                     bb::BossBattleMultiPickupEventScheduleValues::kFieldNames.end()),
            scheduleColumns);

  using vavuzav::master::runtime::writeCell;
  const std::string start = writeCell(serverAt("2024-05-01 00:00:00"));
  const std::string end = writeCell(serverAt("2024-05-31 00:00:00", 0));
  // The 400 ms are there to show, further down, that the pickup's end drops them.
  const std::string pickupEnd = writeCell(serverAt("2024-05-10 00:00:00", 400));
  auto assets = std::make_shared<vztest::AbilityAssets>();
  using vavuzav::asset::master::writeCsv;
  std::vector<std::string> eventHeader{"#event"};
  eventHeader.insert(eventHeader.end(), eventColumns.begin(), eventColumns.end());
  assets->put<bb::BossBattleMultiPickupEventTable>(writeCsv(
      {eventHeader, {"3", "pickup_3", "<b>Pick</b>", "1.5", "bg_top_3", start, end, "12"}}));
  std::vector<std::string> scheduleHeader{"#event", "#schedule"};
  scheduleHeader.insert(scheduleHeader.end(), scheduleColumns.begin(), scheduleColumns.end());
  // Schedule 2 stands first in the file to show the sort by id. Its empty reward cell must read as
  // none, while "(41)" must read as reward group 41.
  assets->put<bb::BossBattleMultiPickupEventScheduleTable>(writeCsv({scheduleHeader,
                                                                     {"3", "2", "7", "4", "head_2", "", start, end, "5"},
                                                                     {"3", "1", "7", "3", "head_1", "(41)", start,
                                                                      pickupEnd, "6"}}));

  const bb::BossBattleRepository repository(true, assets);
  const auto pickup = repository.getMultiPickupEvent(3);
  EXPECT_EQ(pickup.get_stringId(), "pickup_3");
  EXPECT_EQ(pickup.get_richText(), "<b>Pick</b>");
  EXPECT_EQ(pickup.get_bossBattleTopBackgroundImage(), "bg_top_3");
  EXPECT_EQ(pickup.get_rewardIncreaseRate(), 1.5);
  EXPECT_EQ(pickup.getFlashFrameReference(), 12);
  // Always some: negative after the end second, from the untruncated now.
  EXPECT_EQ(pickup.getDisplayRemainingPlayableTime(serverAt("2024-05-31 00:00:01", 500)), lang::Some(-1'500.0));
  // The time left is in milliseconds: one second before the end gives 1000.
  EXPECT_EQ(pickup.getDisplayRemainingPlayableTime(serverAt("2024-05-30 23:59:59")), lang::Some(1'000.0));

  const auto schedules = pickup.getAllEventSchedules();
  ASSERT_EQ(schedules.size(), 2U);
  const auto& first = schedules[0];
  EXPECT_EQ(first.scheduleId, 1);
  // Chapter 7 and node 3 give 7 * 1000 + 3.
  EXPECT_EQ(first.get_bossBattleStageNodeCompositeId(), 7'003);
  EXPECT_EQ(first.get_headerBackgroundImage(), "head_1");
  // The schedule has its own reference, 6, distinct from the 12 of its event.
  EXPECT_EQ(first.getFlashFrameReference(), 6);
  ASSERT_TRUE(first.get_bossBattleAdditionalScoreReward().isSome());
  EXPECT_EQ(first.get_bossBattleAdditionalScoreReward().get().group_id.value, 41);
  // The pickup's end is cut to its second: 400 ms past it count as within.
  EXPECT_EQ(first.getDisplayRemainingPlayableTime(serverAt("2024-05-10 00:00:00", 400)), lang::Some(-400.0));
  // The period still holds at 999 ms, although the time left is already negative at 400 ms: the
  // check takes in the whole end second, while the countdown runs from its start.
  EXPECT_TRUE(first.getPeriod().isWithin(serverAt("2024-05-10 00:00:00", 999)));
  EXPECT_EQ(schedules[1].get_headerBackgroundImage(), "head_2");
  EXPECT_TRUE(schedules[1].get_bossBattleAdditionalScoreReward().isNone());
  // The running ones at a time: the first schedule's pickup is over.
  const auto running = pickup.getWithinPeriodEventSchedules(serverAt("2024-05-20 00:00:00"));
  // On 20 May schedule 1 has been over since the 10th, and schedule 2 lasts until the 31st. The
  // size is asserted first because the next line indexes the result.
  ASSERT_EQ(running.size(), 1U);
  EXPECT_EQ(running[0].scheduleId, 2);
}

}  // namespace
