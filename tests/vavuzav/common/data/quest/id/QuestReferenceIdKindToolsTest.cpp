// Master quest references resolved to quest identities: every kind of
// reference with the play form it names, the middle slot of the event
// kinds ignored, slots of 1000 or more carrying into the part before, and
// an id beyond 32 bits refused.
#include <gtest/gtest.h>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace questReferenceIdKindToolsTest {

namespace {

using namespace vavuzav::common::data::quest::id;
using R = QuestReferenceIdKind;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;
using G = QuestIdGroupKind;

TEST(QuestReferenceIdKindTools, EveryReferenceResolvesToTheIdentityOfItsPlayForm) {
  const auto some = lang::Some(lang::Int{77});
  const struct {
    R reference;
    G expected;
  } cases[] = {
      {R::Main{1, 2, 3}, G::Single{S::Normal{{1002003}}}},
      {R::Ex{3, 1, 5}, G::Single{S::Ex{{3001005}}}},
      // The boss battle's co-operative form, never Single BossBattle.
      {R::BossBattle{2, 1, 1}, G::Multi{M::Normal{{2001001}}}},
      // Daily quests come without drawn odds.
      {R::DailyWeekEvent{7, some, 4}, G::Single{S::DailyWeekEvent{{7004}, lang::None}}},
      {R::RankingEventSingle{8, lang::None, 9}, G::Single{S::RankingEvent{{8009}}}},
      {R::StoryEventSingle{9, some, 10}, G::Single{S::StoryEvent{{9010}}}},
      // The advent and world-story boss battles' single-play forms.
      {R::AdventEvent{15, some, 2}, G::Single{S::AdventEvent{{15002}}}},
      {R::ChallengeDungeonEvent{16, lang::None, 3}, G::Single{S::ChallengeDungeonEvent{{16003}}}},
      {R::DailyExpManaEvent{17, some, 4}, G::Single{S::DailyExpManaEvent{{17004}, lang::None}}},
      {R::WorldStoryEvent{18, lang::None, 5}, G::Single{S::WorldStoryEvent{{18005}}}},
      {R::WorldStoryEventBossBattle{30, some, 1}, G::Single{S::WorldStoryEventBossBattle{{30001}}}},
      {R::TowerDungeonEvent{31, lang::None, 6}, G::Single{S::TowerDungeonEvent{{31006}}}},
      {R::ExpertSingleEvent{32, some, 999}, G::Single{S::ExpertSingleEvent{{32999}}}},
      // Nothing is range-checked: a stage or position of 1000 carries.
      {R::Main{1, 1000, 0}, G::Single{S::Normal{{2000000}}}},
      {R::Main{2146, 999, 999}, G::Single{S::Normal{{2146999999}}}},
      {R::StoryEventSingle{1, lang::None, 1000}, G::Single{S::StoryEvent{{2000}}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuestReferenceIdKindTools::resolve(c.reference), c.expected) << lang::show(c.reference);
  }
}

TEST(QuestReferenceIdKindTools, TheMiddleSlotOfAnEventReferenceNeverChangesTheQuest) {
  for (const lang::Option<lang::Int> middle : {lang::Option<lang::Int>(), lang::Some(lang::Int{0}),
                                               lang::Some(lang::Int{-5}), lang::Some(lang::Int{123456})}) {
    EXPECT_EQ(QuestReferenceIdKindTools::resolve(R::AdventEvent{15, middle, 2}), G(G::Single{S::AdventEvent{{15002}}}));
  }
}

TEST(QuestReferenceIdKindTools, AReferenceBeyondThe32BitRangeIsRefusedNotWrapped) {
  // (2147 x 1000 + 484) x 1000 is 2,147,484,000: wrapped it would be
  // -2,147,483,296, another quest's id.
  for (const R& reference : {R(R::Main{2147, 484, 0}), R(R::BossBattle{3000, 0, 0}),
                             R(R::AdventEvent{2147484, lang::None, 0}), R(R::Ex{-2147, -484, -1})}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { QuestReferenceIdKindTools::resolve(reference); });
    ASSERT_TRUE(e) << lang::show(reference);
    EXPECT_EQ(e->code(), QuestMultipliedIdTools::ID_OUT_OF_RANGE) << lang::show(reference);
  }
}

}  // namespace

}  // namespace questReferenceIdKindToolsTest
