// The boss-battle pickup lookup over hand-laid tables: events in table
// order, each one's running schedules by ascending id, nothing running
// while the system is locked, a schedule of an event not running left out,
// and the stage nodes of schedules as composite ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace bb = vavuzav::common::data::bossBattle;
using vztest::serverAt;

bb::BossBattleMultiPickupEventValues event(const std::string& start, const std::string& end) {
  return {serverAt(start), serverAt(end)};
}

bb::BossBattleMultiPickupEventScheduleValues schedule(lang::Int chapter, lang::Int node, const std::string& start,
                                                      const std::string& end) {
  bb::BossBattleMultiPickupEventScheduleValues v;
  v.chapter_id = chapter;
  v.stage_node_id = node;
  v.pickup_start_time = serverAt(start);
  v.pickup_end_time = serverAt(end);
  return v;
}

class BossBattleRepositoryTest : public ::testing::Test {
 protected:
  BossBattleRepositoryTest() {
    vztest::putKeyedRows<bb::BossBattleMultiPickupEventTable>(
        *assets, std::vector<std::pair<lang::Int, bb::BossBattleMultiPickupEventValues>>{
                     {5, event("2024-05-01 00:00:00", "2024-05-31 00:00:00")},
                     {2, event("2024-05-01 00:00:00", "2024-05-31 00:00:00")},
                     {9, event("2024-06-01 00:00:00", "2024-06-30 00:00:00")}});
    using Row = bb::BossBattleMultiPickupEventScheduleValues;
    const std::vector<std::pair<std::vector<lang::Int>, Row>> rows{
        {{5, 3}, schedule(12, 3, "2024-05-01 00:00:00", "2024-05-10 00:00:00")},
        {{5, 1}, schedule(4, 25, "2024-05-01 00:00:00", "2024-05-10 00:00:00")},
        {{2, 1}, schedule(7, 1, "2024-05-01 00:00:00", "2024-05-10 00:00:00")},
        {{2, 2}, schedule(7, 2, "2024-05-20 00:00:00", "2024-05-30 00:00:00")},
        // Running, but its event is not.
        {{9, 1}, schedule(8, 1, "2024-05-01 00:00:00", "2024-05-10 00:00:00")}};
    std::vector<std::string> names{"#event", "#schedule"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& [keys, row] : rows) keyed.push_back({{std::to_string(keys[0]), std::to_string(keys[1])}, row});
    assets->put<bb::BossBattleMultiPickupEventScheduleTable>(vztest::csvSource<Row>(names, keyed));
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
};

TEST_F(BossBattleRepositoryTest, RunningSchedulesEventByEventInTableOrder) {
  const bb::BossBattleRepository repository(true, assets);
  const auto at = serverAt("2024-05-05 12:00:00");
  std::vector<lang::Int> events;
  for (const auto& e : repository.getMultiPickupEventsWithinPeriod(at)) events.push_back(e.id);
  EXPECT_EQ(events, (std::vector<lang::Int>{5, 2}));
  const auto schedules = repository.getMultiPickupEventSchedulesWithinPeriod(at);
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
  const auto at = serverAt("2024-05-05 12:00:00");
  EXPECT_TRUE(repository.getMultiPickupEventsWithinPeriod(at).empty());
  EXPECT_TRUE(repository.getMultiPickupEventSchedulesWithinPeriod(at).empty());
  EXPECT_EQ(repository.getMultiPickupEvents().size(), 3U);
  EXPECT_EQ(repository.getMultiPickupEvent(9).getPeriod().startTime(), serverAt("2024-06-01 00:00:00"));
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { repository.getMultiPickupEvent(4); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
