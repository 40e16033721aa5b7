// The collect-item events over hand-laid tables: newest first, the period
// at whole seconds, nothing available while the system is locked, the
// title label by kind, the quest relations, and the cumulative brackets of
// reward groups by enemy level whatever order the table holds them in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRepository.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationLogic.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace ci = vavuzav::common::data::collectItem;
using vavuzav::common::data::mission::MissionEventKind;
using vztest::serverAt;

class CollectItemEventTest : public ::testing::Test {
 protected:
  // Lays three tables that refer to each other by id: event 7 has two quest relations, which name
  // the reward relations 40 and 41. Events 3 and 5 get no relation rows, and reward relation 42
  // has none either, which the tests use as the empty and the missing case.
  CollectItemEventTest() {
    std::vector<std::pair<lang::Int, ci::CollectItemEventValues>> events;
    // The ids are neither rising nor falling, so the order 7, 5, 3 expected below cannot come from
    // keeping this order or from reversing it.
    for (const lang::Int id : {3, 7, 5}) {
      ci::CollectItemEventValues v;
      v.name = "Event " + std::to_string(id);
      v.kind = id == 7 ? MissionEventKind::Special : MissionEventKind::Collect;
      v.start_time = serverAt("2024-05-01 10:00:00");
      // All three start together and event 5 alone ends a week early, so one boundary can be
      // tested while the others stay open.
      v.end_time = serverAt(id == 5 ? "2024-05-03 10:00:00" : "2024-05-10 10:00:00");
      events.push_back({id, v});
    }
    vztest::putKeyedRows<ci::CollectItemEventTable>(*assets, events);
    // Event 7 relates story 7's quests to relation 40, every quest to 41.
    std::vector<std::string> names{"#event", "#sequence"};
    // Key columns carry a leading # and the value columns follow from kFieldNames, so the header
    // keeps in step with the generated row type.
    for (const auto name : ci::CollectItemEventQuestRelationValues::kFieldNames) names.emplace_back(name);
    using R = vavuzav::common::data::quest::id::QuestRangeReferenceIdKind;
    // Sequence 2 is laid before sequence 1 on purpose: a reader that sorted by sequence would fail
    // the order check in TitleLabelsAndQuestRelations.
    assets->put<ci::CollectItemEventQuestRelationTable>(vztest::csvSource<ci::CollectItemEventQuestRelationValues>(
        names, {{{"7", "2"}, {lang::Some(R(R::StoryEventSingle{lang::Some(lang::Int{7}), lang::None})), 40}},
                {{"7", "1"}, {lang::None, 41}}}));
    std::vector<std::string> levels{"#relation", "#level"};
    for (const auto name : ci::CollectItemEventRewardRelationValues::kFieldNames) levels.emplace_back(name);
    // The levels of relation 40 are out of order, and each group id is tied to its level (1 to
    // 100, 20 to 200, 40 to 400), so a wrong bracket shows in the result.
    assets->put<ci::CollectItemEventRewardRelationTable>(vztest::csvSource<ci::CollectItemEventRewardRelationValues>(
        levels, {{{"40", "40"}, {400}}, {{"40", "1"}, {100}}, {{"40", "20"}, {200}}, {{"41", "1"}, {10}}}));
  }
  static std::vector<lang::Int> idsOf(const std::vector<ci::CollectItemEventRepository::Event>& events) {
    std::vector<lang::Int> ids;
    for (const auto& e : events) ids.push_back(e->id);
    return ids;
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
};

TEST_F(CollectItemEventTest, NewestFirstWithinPeriodAndUnlocked) {
  const ci::CollectItemEventRepository unlocked(true, assets);
  const ci::CollectItemEventRepository locked(false, assets);
  EXPECT_EQ(idsOf(unlocked.getCollectItemEvents()), (std::vector<lang::Int>{7, 5, 3}));
  const struct {
    const char* at;
    double ms;
    std::vector<lang::Int> within;
  } cases[] = {
      {"2024-05-01 09:59:59", 999, {}},
      {"2024-05-01 10:00:00", 0, {7, 5, 3}},
      // The whole last second of event 5 counts, not the next one.
      {"2024-05-03 10:00:00", 999, {7, 5, 3}},
      {"2024-05-03 10:00:01", 0, {7, 3}},
  };
  // Each moment is asked four ways. Unlocked, the available events equal those within the period;
  // locked, the period query still answers in full and the available one is empty, so the lock
  // acts on availability alone.
  for (const auto& c : cases) {
    EXPECT_EQ(idsOf(unlocked.getCollectItemEventsWithinPeriod(serverAt(c.at, c.ms))), c.within) << c.at;
    EXPECT_EQ(idsOf(unlocked.getAvailableCollectItemEvents(serverAt(c.at, c.ms))), c.within) << c.at;
    EXPECT_EQ(idsOf(locked.getCollectItemEventsWithinPeriod(serverAt(c.at, c.ms))), c.within) << c.at;
    EXPECT_TRUE(locked.getAvailableCollectItemEvents(serverAt(c.at, c.ms)).empty()) << c.at;
  }
}

TEST_F(CollectItemEventTest, TitleLabelsAndQuestRelations) {
  const ci::CollectItemEventRepository events(true, assets);
  EXPECT_EQ(events.getCollectItemEvent(7)->getTitleLabel(), lang::Some(std::string("Event 7")));
  EXPECT_TRUE(events.getCollectItemEvent(3)->getTitleLabel().isNone());
  // In the relation table's order; an event without relations has none.
  const auto event = events.getCollectItemEvent(7);
  // The event is kept in a local above so that whatever this reference points to inside it lives
  // through the checks.
  const auto& relations = event->getQuestRelationData();
  ASSERT_EQ(relations.size(), 2U);
  EXPECT_EQ(relations[0].sequenceNumber, 2);
  EXPECT_TRUE(relations[0].questRangeKind.isSome());
  EXPECT_EQ(relations[1].sequenceNumber, 1);
  EXPECT_TRUE(relations[1].questRangeKind.isNone());
  // Group 10 is stored under relation 41 alone, so this shows that the quest relation carries the
  // reward logic of its own row and not that of relation 40.
  EXPECT_EQ(relations[1].rewardRelationPeek->getAdditionalRewardGroupIdsByEnemyLevel(1), (std::vector<lang::Int>{10}));
  EXPECT_TRUE(events.getCollectItemEvent(3)->getQuestRelationData().empty());
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { events.getCollectItemEvent(4); });
  // Stops the test when nothing was raised, since the next line dereferences the result.
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

TEST_F(CollectItemEventTest, RewardBracketsAreCumulativeAndInclusive) {
  // Stored as 40, 1, 20.
  const ci::CollectItemEventRewardRelationLogic relation(40, assets);
  const struct {
    lang::Int level;
    std::vector<lang::Int> groups;
  } cases[] = {
      {0, {}}, {1, {100}}, {19, {100}}, {20, {100, 200}}, {30, {100, 200}}, {40, {100, 200, 400}}, {99, {100, 200, 400}},
  };
  // At level 30 the brackets starting at 1 and 20 are reached and the one at 40 is not, which
  // gives 100 and 200. A level equal to a start counts, so 20 already adds 200 while 19 does not,
  // and the groups come out by rising level.
  for (const auto& c : cases) EXPECT_EQ(relation.getAdditionalRewardGroupIdsByEnemyLevel(c.level), c.groups) << c.level;
  // Constructing the logic is what raises for a relation without rows; no level has to be asked
  // for.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { ci::CollectItemEventRewardRelationLogic(42, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
