// Missions and their stages: current and last completed stages, rates,
// the stage order, periods, the time left and the failures of a lookup.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionLogic.hpp"
#include "vavuzav/common/data/mission/repository/MissionRepository.hpp"
#include "vavuzav/common/data/mission/support/MissionFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::mission;
using common::MissionRewardKind;
using id::MissionIdKind;
using vavuzav::common::time::AppTime;

// 2024-01-01 00:00 UTC, 08:00 in the server zone.
constexpr double kNewYear = 1'704'067'200'000;
// AppTime values in these tests are milliseconds, so an hour is 60 * 60 * 1000.
constexpr double kHour = 3'600'000;

// One set of tables shared by the tests below, with a fresh copy built in each test. Missions
// cover the special cases: unsorted stages, a zero target, bounded periods, a daily end before the
// day change, and collect-item stages with and without a featured order.
struct Missions {
  Missions() {
    auto stone = common::MissionRewardKind::Stone{{10}};
    auto withCharacter = vztest::stageRow(10, stone);
    // All three reward columns are filled, with the character last, so finding it means looking
    // past the first reward.
    withCharacter.reward2_kind = lang::Some(MissionRewardKind(MissionRewardKind::Item{{.amount = 1, .item_id = {5}}}));
    withCharacter.reward3_kind = lang::Some(MissionRewardKind(MissionRewardKind::Character{{.amount = 1, .character_id = {77}}}));
    auto shown = vztest::missionRow("shown");
    // The show period and the enable end differ on purpose: at 4000 the mission is no longer shown
    // but still enabled. The enable start stays unset.
    shown.show_start_time = lang::Some(AppTime::make(1000));
    shown.show_end_time = lang::Some(AppTime::make(2000));
    shown.enable_end_time = lang::Some(AppTime::make(5000));
    // Mission 1: stages 1, 5, 10 stored in the order 3, 1, 2.
    vztest::putMissionTables(*assets, 1, {{1, vztest::missionRow("one")}, {2, shown}, {3, vztest::missionRow("zero")}},
                             {{1, 3, withCharacter}, {1, 1, vztest::stageRow(1)}, {1, 2, vztest::stageRow(5)},
                              {2, 1, vztest::stageRow(1)}, {3, 1, vztest::stageRow(0)}});
    auto daily = vztest::missionRow("daily");
    auto ending = vztest::missionRow("ending");
    ending.enable_end_time = lang::Some(AppTime::make(kNewYear - 5 * kHour));  // 03:00 server zone
    vztest::putMissionTables(*assets, 2, {{1, daily}, {2, ending}}, {{1, 1, vztest::stageRow(1)}, {2, 1, vztest::stageRow(1)}});
    collectItemEvent::CollectItemEventMissionValues collect;
    collect.name = "collect";
    collect.mission_pattern = common::MissionPatternKind::get_item_count{};
    collectItemEvent::CollectItemEventMissionRewardValues featured;
    featured.reward1_kind = stone;
    featured.target_progress = 3;
    // Stages 3 and 2 share the featured order 9 while stage 1 has none, which tests both the
    // filter and what happens on a tie.
    featured.display_order_as_featured_item = lang::Some(lang::Int{9});
    auto plain = featured;
    plain.display_order_as_featured_item = lang::None;
    vztest::putCollectItemEventMissionTables(*assets, {{4, collect}}, {{4, 3, featured}, {4, 1, plain}, {4, 2, featured}});
  }
  // This must stay declared before repo, whose initializer copies the pointer. Both are
  // initialized before the constructor body runs, so repo is built on empty assets and the tables
  // are put in afterwards, through the same shared object.
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  repository::MissionRepository repo{nullptr, assets};
};

// Reduces stages to their numbers so that a whole order can be compared in one expectation.
std::vector<lang::Int> numbers(const std::vector<std::shared_ptr<common::MissionStageLogic>>& stages) {
  std::vector<lang::Int> out;
  for (const auto& s : stages) out.push_back(s->getMissionStageId());
  return out;
}

TEST(MissionStages, CurrentAndLastCompletedByProgress) {
  const Missions m;
  struct Case {
    double progress;
    lang::Int current;
    lang::Int lastCompleted;  // 0 for none
    double rateOfCurrent;
    double displayOfCurrent;
  };
  // The targets are 1, 5 and 10. Progress 5 completes stages 1 and 2, so stage 3 is current at 5 /
  // 10 = 0.5. Progress 12 completes everything: the last stage stays current, with the rate held
  // at 1 and the display at 10. Progress -3 holds the rate at 0, but the display keeps -3, so only
  // the upper end of the display is limited.
  const std::vector<Case> cases{{0, 1, 0, 0, 0}, {5, 3, 2, 0.5, 5}, {12, 3, 3, 1, 10}, {-3, 1, 0, 0, -3}};
  for (const auto& c : cases) {
    const auto mission = m.repo.getMission(MissionIdKind::Regular{{1}}, c.progress);
    const auto current = mission->getCurrentStage();
    EXPECT_EQ(current->getMissionStageId(), c.current) << c.progress;
    EXPECT_DOUBLE_EQ(current->getProgressRate(), c.rateOfCurrent) << c.progress;
    EXPECT_DOUBLE_EQ(current->getDisplayProgress(), c.displayOfCurrent) << c.progress;
    const auto last = mission->getLastCompletedStage();
    // Zero can stand for none because the stages of this mission are numbered from 1.
    EXPECT_EQ(last.isSome() ? last.get()->getMissionStageId() : 0, c.lastCompleted) << c.progress;
  }
  // A target equal to the progress completes its stage.
  EXPECT_TRUE(m.repo.getMission(MissionIdKind::Regular{{1}}, 5)->getStageAt(2)->isCompleted());
}

TEST(MissionStages, TargetOfZeroCountsAsDone) {
  const Missions m;
  // Progress and target are both 0, so a plain division would give NaN. The rate must be 1 here,
  // in step with isCompleted.
  const auto stage = m.repo.getMission(MissionIdKind::Regular{{3}}, 0)->getStageAt(1);
  EXPECT_TRUE(stage->isCompleted());
  EXPECT_DOUBLE_EQ(stage->getProgressRate(), 1.0);
}

TEST(MissionStages, SortedByNumberButCollectItemKeepsTableOrder) {
  const Missions m;
  // The rows were stored as 3, 1, 2, so this order comes from sorting by stage number and not from
  // the table.
  EXPECT_EQ(numbers(m.repo.getMission(MissionIdKind::Regular{{1}}, 0)->getAllStages()), (std::vector<lang::Int>{1, 2, 3}));
  const auto collect = m.repo.getCollectItemEventMission(4, 0);
  std::vector<lang::Int> tableOrder;
  // The stages member is read directly, since getAllStages gives a sorted list. Both views are
  // needed: sorting the member in place would break the first expectation.
  for (const auto& s : collect->stages) tableOrder.push_back(s->getMissionStageId());
  EXPECT_EQ(tableOrder, (std::vector<lang::Int>{3, 1, 2}));
  EXPECT_EQ(numbers(collect->getAllStages()), (std::vector<lang::Int>{1, 2, 3}));
  std::vector<lang::Int> featured;
  for (const auto& s : collect->getFeaturedItemMissionStages()) featured.push_back(s->getMissionStageId());
  // Stage 1 has no featured order and drops out. Stages 3 and 2 tie at 9 and keep their table
  // order, so an unstable sort or one by number could change this list.
  EXPECT_EQ(featured, (std::vector<lang::Int>{3, 2}));
  EXPECT_EQ(collect->phase, 0);
  EXPECT_EQ(collect->toString(), "[CollectItemEventMissionLogic id: 4]");
  EXPECT_EQ(m.repo.getMission(MissionIdKind::CollectItemEvent{{4}}, 0)->getIdKind(), MissionIdKind(MissionIdKind::CollectItemEvent{{4}}));
}

TEST(MissionStages, RewardsInColumnOrderAndCopied) {
  const Missions m;
  const auto mission = m.repo.getMission(MissionIdKind::Regular{{1}}, 0);
  const auto stage = mission->getStageAt(3);
  EXPECT_TRUE(stage->hasRewardCharacter());
  EXPECT_FALSE(mission->getStageAt(1)->hasRewardCharacter());
  auto rewards = stage->getRewardKinds();
  // The size is asserted first because the lines below index into the list.
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_TRUE(rewards[0].is<MissionRewardKind::Stone>());
  EXPECT_TRUE(rewards[2].is<MissionRewardKind::Character>());
  // Emptying the caller's list must leave the stage's own three rewards in place.
  rewards.clear();
  EXPECT_EQ(stage->getRewardKinds().size(), 3u);
  // Unset reward columns are left out of the list, so a stage with one reward gives one entry and
  // no empty ones.
  EXPECT_EQ(mission->getStageAt(1)->getRewardKinds().size(), 1u);
}

TEST(MissionStages, UnknownStageNamesNumberAndMission) {
  const Missions m;
  const auto mission = m.repo.getMission(MissionIdKind::Regular{{1}}, 0);
  // Mission 1 has stages 1 to 3, so 4 is the first unknown number. The lookup raises instead of
  // returning an empty pointer.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { mission->getStageAt(4); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2530);
  EXPECT_EQ(e->messageText(), "4 不存在于 ID: Regular(1) 中");
  // An unknown mission fails with a different code than an unknown stage, so callers can tell the
  // two apart.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { m.repo.getMission(MissionIdKind::Regular{{9}}, 0); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  EXPECT_EQ(mission->toString(), "[RegularMissionLogic id: 1]");
}

TEST(MissionPeriods, BoundsInclusiveAndAbsentOpen) {
  const Missions m;
  const auto shown = m.repo.getMission(MissionIdKind::Regular{{2}}, 0);
  const auto always = m.repo.getMission(MissionIdKind::Regular{{1}}, 0);
  // Both ends, 1000 and 2000, belong to the period, and one millisecond outside either end does
  // not.
  for (const double t : {1000.0, 1500.0, 2000.0}) EXPECT_TRUE(shown->duringShowPeriod(AppTime::make(t))) << t;
  for (const double t : {999.0, 2001.0}) EXPECT_FALSE(shown->duringShowPeriod(AppTime::make(t))) << t;
  EXPECT_TRUE(always->duringShowPeriod(AppTime::make(0)));
  // The enable period has only an end here, so it is open at the start and still includes 5000
  // itself.
  EXPECT_TRUE(shown->duringEnablePeriod(AppTime::make(5000)));
  EXPECT_FALSE(shown->duringEnablePeriod(AppTime::make(5001)));
}

TEST(MissionRemainingTime, ByCategory) {
  const Missions m;
  // A regular mission without an enable end has no time left to report, which is none and not
  // zero.
  EXPECT_TRUE(m.repo.getMission(MissionIdKind::Regular{{1}}, 0)->getRemainingTime(AppTime::make(0)).isNone());
  const auto shown = m.repo.getMission(MissionIdKind::Regular{{2}}, 0);
  // The time left counts to the enable end at 5000, not to the show end at 2000. At 4000 it is
  // 1000, and at 9000 the difference of -4000 is raised to 0.
  EXPECT_EQ(shown->getRemainingTime(AppTime::make(4000)).get(), 1000);
  EXPECT_EQ(shown->getRemainingTime(AppTime::make(9000)).get(), 0);
  // 04:00 in the server zone: one hour to the 05:00 day change.
  const auto daily = m.repo.getMission(MissionIdKind::Daily{{1}}, 0);
  // A daily mission without an enable end still has a limit, the next day change, so it gives a
  // value where a regular one gives none.
  EXPECT_EQ(daily->getRemainingTime(AppTime::make(kNewYear - 4 * kHour)).get(), kHour);
  // 02:00 with the enable end at 03:00; past it the time left is negative.
  const auto ending = m.repo.getMission(MissionIdKind::Daily{{2}}, 0);
  // The nearer limit wins: at 02:00 the enable end is one hour away and the day change three.
  EXPECT_EQ(ending->getRemainingTime(AppTime::make(kNewYear - 6 * kHour)).get(), kHour);
  // At 04:00 the day change is still an hour ahead, but the enable end an hour ago is the smaller
  // value. Daily missions have no floor at zero, unlike the regular mission above.
  EXPECT_EQ(ending->getRemainingTime(AppTime::make(kNewYear - 4 * kHour)).get(), -kHour);
}

}  // namespace
