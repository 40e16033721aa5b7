// The event of an event quest is its composite id divided by 1000, in the
// kind of the quest (world-story boss battles in their world-story event);
// a quest of no event is a coded failure that names the quest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/common/QuestTextForm.hpp"
#include "vavuzav/common/data/quest/event/EventIdKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using q::event::EventIdKind;
using q::event::EventIdKindTools;
using S = q::id::SingleQuestIdKind;
using M = q::id::MultiQuestIdKind;
using G = q::id::QuestIdGroupKind;
using vavuzav::error::ClientError;

// Composite ids are written as event * 1000 + position, which keeps the expected event readable in
// each row. The kind decides which event type results, and the division supplies only the number.
TEST(EventIdKindTools, AQuestBelongsToTheEventOfItsLeadingPart) {
  struct Case {
    G quest;
    EventIdKind event;
  };
  // The first three rows fix the boundary: 12003 and 12999 both give 12, while 13000 gives 13, so
  // the division drops the remainder and does not round. In the row with an odds id, 7002 would
  // lead to event 7; the expected 3 shows that the quest's own id 3001 is used.
  const std::vector<Case> cases{
      {G::Single{S::AdventEvent{{12 * 1000 + 3}}}, EventIdKind::AdventEvent{{12}}},
      {G::Single{S::AdventEvent{{12 * 1000 + 999}}}, EventIdKind::AdventEvent{{12}}},
      {G::Single{S::AdventEvent{{13 * 1000}}}, EventIdKind::AdventEvent{{13}}},
      {G::Single{S::WorldStoryEventBossBattle{{5 * 1000 + 1}}}, EventIdKind::WorldStoryEvent{{5}}},
      {G::Multi{M::WorldStoryEventBossBattle{{5 * 1000 + 1}}}, EventIdKind::WorldStoryEvent{{5}}},
      {G::Multi{M::AdventEvent{{7 * 1000 + 2}}}, EventIdKind::AdventEvent{{7}}},
      {G::Single{S::DailyWeekEvent{{3 * 1000 + 1}, lang::None}}, EventIdKind::DailyWeekEvent{{3}}},
      {G::Single{S::DailyWeekEvent{{3 * 1000 + 1}, lang::Some(q::id::DailyWeekEventQuestOddsCompositeId{7002})}},
       EventIdKind::DailyWeekEvent{{3}}},
      {G::Single{S::DailyExpManaEvent{{4 * 1000 + 2}, lang::None}}, EventIdKind::DailyExpManaEvent{{4}}},
      {G::Single{S::RankingEvent{{8 * 1000 + 1}}}, EventIdKind::RankingEvent{{8}}},
      {G::Single{S::StoryEvent{{9 * 1000 + 1}}}, EventIdKind::StoryEvent{{9}}},
      {G::Single{S::ChallengeDungeonEvent{{10 * 1000 + 1}}}, EventIdKind::ChallengeDungeonEvent{{10}}},
      {G::Single{S::WorldStoryEvent{{11 * 1000 + 4}}}, EventIdKind::WorldStoryEvent{{11}}},
      {G::Single{S::TowerDungeonEvent{{2 * 1000 + 30}}}, EventIdKind::TowerDungeonEvent{{2}}},
      {G::Single{S::ExpertSingleEvent{{6 * 1000 + 5}}}, EventIdKind::ExpertSingleEvent{{6}}},
  };
  // The quest's text form is added to a failure, as the loop alone would not tell which row broke.
  for (const auto& c : cases) {
    EXPECT_EQ(EventIdKindTools::fromQuestIdGroupKind(c.quest), c.event) << q::common::QuestTextForm::of(c.quest);
  }
}

// The type number follows the order in which the kinds are declared, from 0 for AdventEvent to 8
// for ExpertSingleEvent. Reordering them, or inserting one before the end, changes these numbers.
TEST(EventIdKindTools, TypeNumberIsTheConstructorsIndex) {
  const EventIdKind tower = EventIdKind::TowerDungeonEvent{{3}};
  EXPECT_EQ(EventIdKindTools::getEventType(tower), 7);
  EXPECT_EQ(EventIdKindTools::toInt(tower), 3);
  EXPECT_EQ(EventIdKindTools::getEventType(EventIdKind::AdventEvent{{3}}), 0);
  EXPECT_EQ(EventIdKindTools::getEventType(EventIdKind::ExpertSingleEvent{{3}}), 8);
  // toInt drops the kind, so both events here have the number 3. Equality must still tell them
  // apart by kind.
  EXPECT_NE(tower, EventIdKind(EventIdKind::AdventEvent{{3}}));
}

// The kind alone rules these quests out. Normal 1001 would divide to 1 quite well, yet it must be
// refused and not read as event 1.
TEST(EventIdKindTools, AQuestOfNoEventNamesItself) {
  const auto multi = vztest::raised<ClientError>(
      [] { EventIdKindTools::fromQuestIdGroupKind(G::Multi{M::Normal{{1001001}}}); });
  ASSERT_TRUE(multi);
  EXPECT_EQ(multi->code(), 2701);
  // The message begins with the quest's kind and full id, so the failing quest can be found from
  // the log text.
  EXPECT_EQ(multi->internalMessage().get(), "Normal(1001001) 不属于活动关卡");
  // Single quests go through their own entry point and must fail with the same code as the group
  // one.
  for (const S& quest : std::vector<S>{S::Normal{{1001}}, S::BossBattle{{1001001}}, S::Practice{{4}}}) {
    const auto e = vztest::raised<ClientError>([&] { EventIdKindTools::fromSingleQuestId(quest); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2701);
  }
}

}  // namespace
