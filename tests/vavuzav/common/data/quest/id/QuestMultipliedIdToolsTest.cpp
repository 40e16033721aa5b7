// Composite quest ids: composed in mixed radix without range checks on the
// parts, refused beyond 32 bits instead of wrapped into another quest's id,
// and taken apart by the tolerant floor; stage nodes, the chapters' int
// form, and the identity of an event's quest at a position.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace questMultipliedIdToolsTest {

namespace {

using namespace vavuzav::common::data::quest::id;
using vavuzav::common::data::quest::event::EventIdKind;
using vavuzav::error::ClientError;
using Ids = QuestMultipliedIdTools;
using S = SingleQuestIdKind;

TEST(QuestMultipliedIdTools, ComposesAndTakesApart) {
  EXPECT_EQ(Ids::createWithStageNode(1, 1, 1), 1001001);
  EXPECT_EQ(Ids::splitWithStageNode(1001001), (Ids::WithStageNodeParts{1, 1, 1}));
  EXPECT_EQ(Ids::leadingPart(1001001), 1001);
  EXPECT_EQ(StageNodeMultipliedIdTools::create(1, 1), 1001);
  EXPECT_EQ(Ids::createWithoutStageNode(12, 3), 12003);
  EXPECT_EQ(Ids::splitWithoutStageNode(12003), (Ids::WithoutStageNodeParts{12, 3}));
  // A part of 1000 is accepted and names another id.
  EXPECT_EQ(Ids::createWithoutStageNode(1, 1000), 2000);
  EXPECT_EQ(Ids::createWithoutStageNode(2, 0), 2000);
  EXPECT_EQ(Ids::splitWithoutStageNode(2000), (Ids::WithoutStageNodeParts{2, 0}));
  // The largest ids that fit: chapter 2,146 and event 2,147,482 with later
  // parts up to 999, and 2^31 - 1 itself.
  EXPECT_EQ(Ids::createWithStageNode(2146, 999, 999), 2146999999);
  EXPECT_EQ(Ids::splitWithStageNode(2146999999), (Ids::WithStageNodeParts{2146, 999, 999}));
  EXPECT_EQ(Ids::createWithoutStageNode(2147482, 999), 2147482999);
  EXPECT_EQ(Ids::createWithoutStageNode(2147483, 647), 2147483647);
  EXPECT_EQ(Ids::splitWithoutStageNode(2147483647), (Ids::WithoutStageNodeParts{2147483, 647}));
  // Just below a multiple of 1000 stays below it (the tolerance is far
  // smaller than a thousandth).
  EXPECT_EQ(Ids::leadingPart(1999999), 1999);
  EXPECT_EQ(Ids::leadingPart(2146999999), 2146999);
  EXPECT_EQ(Ids::lastPart(2146999999), 999);
  // Floor, and the remainder with the sign of the id.
  EXPECT_EQ(Ids::leadingPart(-1), -1);
  EXPECT_EQ(Ids::lastPart(-1), -1);
}

TEST(QuestMultipliedIdTools, AnIdBeyond32BitsIsRefusedWithACodedError) {
  const struct {
    std::vector<lang::Int> parts;
    std::string message;
  } cases[] = {
      {{2147, 484, 0}, "composite id of the parts (2147,484,0) is 2147484000, outside the 32-bit range"},
      {{2147, 483, 648}, "composite id of the parts (2147,483,648) is 2147483648, outside the 32-bit range"},
      {{-2147, -483, -649}, "composite id of the parts (-2147,-483,-649) is -2147483649, outside the 32-bit range"},
      {{2147483647, 2147483647, 2147483647},
       "composite id of the parts (2147483647,2147483647,2147483647) is 2149633278130647, outside the 32-bit range"},
  };
  for (const auto& c : cases) {
    const auto e = vztest::raised<ClientError>([&] { Ids::multiplied(Ids::WITH_STAGE_NODE, c.parts); });
    ASSERT_TRUE(e) << c.message;
    EXPECT_EQ(e->code(), 2204);
    EXPECT_EQ(e->messageText(), c.message);
  }
  EXPECT_EQ(Ids::multiplied(Ids::WITH_STAGE_NODE, std::vector<lang::Int>{-2147, -483, -648}), -2147483647 - 1);
  // Beyond 64 bits on the way (radixes of a composition of its own): no
  // value to name.
  const auto huge = vztest::raised<ClientError>([] {
    Ids::multiplied(std::vector<lang::Int>{2147483647, 2147483647, 2147483647}, std::vector<lang::Int>{1, 0, 0, 0});
  });
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->messageText(), "composite id of the parts (1,0,0,0) outside the 32-bit range");
  for (const auto& make : {+[] { return Ids::createWithoutStageNode(2147484, 0); },
                           +[] { return Ids::createWithStageNode(3000, 0, 0); },
                           +[] { return StageNodeMultipliedIdTools::create(2147484, 0); }}) {
    const auto e = vztest::raised<ClientError>(make);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2204);
  }
}

TEST(QuestMultipliedIdTools, APartCountThatDoesNotFitTheRadixesIsRefused) {
  for (const std::vector<lang::Int>& parts : {std::vector<lang::Int>{1, 2}, {1, 2, 3, 4}, {}}) {
    EXPECT_TRUE(vztest::raised<lang::TextError>([&] { Ids::multiplied(Ids::WITH_STAGE_NODE, parts); }))
        << parts.size();
  }
}

TEST(SingleChapterIdKindTools, MainChaptersKeepTheirIdAndExChaptersGoNegative) {
  using C = SingleChapterIdKind;
  const struct {
    C chapter;
    lang::Int value;
  } cases[] = {
      {C::Main{{0}}, 0},
      {C::Main{{7}}, 7},
      {C::Ex{{0}}, -1},
      {C::Ex{{5}}, -6},
      {C::Main{{2147483647}}, 2147483647},
      // The far end of the extra chapters wraps onto the lowest integer.
      {C::Ex{{2147483647}}, -2147483647 - 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleChapterIdKindTools::toInt(c.chapter), c.value) << lang::show(c.chapter);
    EXPECT_EQ(SingleChapterIdKindTools::fromInt(c.value), c.chapter) << c.value;
  }
}

TEST(SingleQuestIdKindTools, TheQuestOfAnEventAtAPosition) {
  const struct {
    EventIdKind event;
    S expected;
  } cases[] = {
      {EventIdKind::AdventEvent{{15}}, S::AdventEvent{{15002}}},
      {EventIdKind::RankingEvent{{15}}, S::RankingEvent{{15002}}},
      {EventIdKind::StoryEvent{{15}}, S::StoryEvent{{15002}}},
      {EventIdKind::DailyWeekEvent{{15}}, S::DailyWeekEvent{{15002}, lang::None}},
      {EventIdKind::ChallengeDungeonEvent{{15}}, S::ChallengeDungeonEvent{{15002}}},
      {EventIdKind::DailyExpManaEvent{{15}}, S::DailyExpManaEvent{{15002}, lang::None}},
      {EventIdKind::WorldStoryEvent{{15}}, S::WorldStoryEvent{{15002}}},
      {EventIdKind::TowerDungeonEvent{{15}}, S::TowerDungeonEvent{{15002}}},
      {EventIdKind::ExpertSingleEvent{{15}}, S::ExpertSingleEvent{{15002}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleQuestIdKindTools::fromEventAndPosition(c.event, 2), c.expected) << lang::show(c.event);
  }
  EXPECT_EQ(SingleQuestIdKindTools::fromEventAndPosition(EventIdKind::DailyWeekEvent{{6}}, 1),
            S(S::DailyWeekEvent{{6001}, lang::None}));
  EXPECT_EQ(SingleQuestIdKindTools::worldStoryEventQuest(30, 1000), S(S::WorldStoryEvent{{31000}}));
}

}  // namespace

}  // namespace questMultipliedIdToolsTest
