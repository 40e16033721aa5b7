// The order of ranking records and what is read from one: accomplished
// beats not accomplished whatever the scores, then the shorter time or the
// higher score, ties never better; the clear time only of an accomplished
// record; the score made safe; and the order of ranks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankTools.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRecordTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::event::ranking::RankingEventRank;
using vavuzav::common::data::quest::event::RankingEventRankTools;
using vavuzav::common::data::quest::event::RankingEventRecordTools;
using Record = RankingEventRecordTools::Record;
using vavuzav::common::time::TimeSpan;

// The time is given in milliseconds and the score as a double, so that fractions and values beyond
// the permitted range can be put into a record for getScore.
Record record(bool accomplished, double elapsedMs, double score) {
  Record r;
  r.is_accomplished = accomplished;
  r.elapsed_time_ms = TimeSpan::make(elapsedMs);
  r.score = {score};
  return r;
}

TEST(RankingEventRecordTools, BetterByAccomplishmentThenTimeOrScore) {
  struct Case {
    Record a;
    Record b;
    bool better;
  };
  // The first two cases swap the same pair and set time against score: 1'000 ms with score 0 beats
  // 2'000 ms with 900. The unaccomplished records have equal times of 0, so their scores decide.
  // Equal records give false, which means a new record that merely ties does not replace the old
  // one.
  const std::vector<Case> cases{
      {record(true, 1'000, 0), record(true, 2'000, 900), true},
      {record(true, 2'000, 900), record(true, 1'000, 0), false},
      {record(true, 1'000, 5), record(true, 1'000, 0), false},  // equal times: scores play no part
      {record(true, 9'000, 1), record(false, 0, 9'999), true},
      {record(false, 0, 9'999), record(true, 9'000, 1), false},
      {record(false, 0, 20), record(false, 0, 10), true},
      {record(false, 0, 10), record(false, 0, 10), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RankingEventRecordTools::isBetterThan(c.a, c.b), c.better)
        << c.a.is_accomplished << "/" << c.a.elapsed_time_ms.ms() << "/" << c.a.score.value;
  }
  // A missing record is never better, not even against one with score 0. The first argument alone
  // is optional, so there is always a record to compare with.
  EXPECT_FALSE(RankingEventRecordTools::isOptionBetterThan(lang::None, record(false, 0, 0)));
  EXPECT_TRUE(RankingEventRecordTools::isOptionBetterThan(lang::Some(record(false, 0, 1)), record(false, 0, 0)));
}

TEST(RankingEventRecordTools, ClearTimeAndScore) {
  // The presence is asserted first because the next line calls get() on the result.
  ASSERT_TRUE(RankingEventRecordTools::getClearTime(record(true, 83'250, 0)).isSome());
  EXPECT_EQ(RankingEventRecordTools::getClearTime(record(true, 83'250, 0)).get().ms(), 83'250);
  EXPECT_TRUE(RankingEventRecordTools::getClearTime(record(false, 83'250, 0)).isNone());
  EXPECT_TRUE(RankingEventRecordTools::getOptionClearTime(lang::None).isNone());

  // The fraction is cut off and not rounded: 12.7 gives 12.
  EXPECT_EQ(RankingEventRecordTools::getScore(record(false, 0, 12.7)).value, 12);
  // Too large a score is held at ten nines without an error, while a negative one, below, raises.
  // The two ends of the range are treated differently.
  EXPECT_EQ(RankingEventRecordTools::getScore(record(false, 0, 2e10)).value, 9'999'999'999);
  // No record reads as score 0, whereas the clear time of no record is None.
  EXPECT_EQ(RankingEventRecordTools::getOptionScore(lang::None).value, 0);
  const auto negative =
      vztest::raised<vavuzav::error::ClientError>([] { RankingEventRecordTools::getScore(record(false, 0, -1)); });
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->code(), 2375);
  EXPECT_EQ(negative->messageText(), "Score 必须至少为 0 ");
}

TEST(RankingEventRankTools, SmallerIsBetterAndBestHasNothingAbove) {
  // The best rank is 1, so the step above it gives 0, for which there is no rank. The function
  // does not stop there, and a caller has to check before using the result.
  EXPECT_EQ(RankingEventRankTools::nextBetter(RankingEventRank::BEST).value, 0);
  EXPECT_EQ(RankingEventRankTools::nextBetter({5}).value, 4);
  EXPECT_TRUE(RankingEventRankTools::isBetterThan({1}, {2}));
  EXPECT_FALSE(RankingEventRankTools::isBetterThan({2}, {2}));
  // The gap is the first rank minus the second, 7 - 3 = 4, and is positive when the second is the
  // better one.
  EXPECT_EQ(RankingEventRankTools::rankGapTo({7}, {3}), 4);
}

// A rank's neighbour and the gap between ranks wrap at the limits of 32
// bits.
TEST(RankingEventRankTools, NeighboursAndGapsWrapAtTheLimits) {
  struct Case {
    lang::Int a, b, aBetter, gap;
  };
  // The first case steps from the smallest value to the largest, and its gap, INT32_MIN - (-1),
  // still fits. INT32_MAX - (-1) does not fit and becomes INT32_MIN. -1 - INT32_MAX is exactly
  // INT32_MIN, with no wrap. Signed overflow is undefined in C++, so the functions must not rely
  // on plain int subtraction for these results.
  for (const auto& c : {Case{INT32_MIN, -1, INT32_MAX, INT32_MIN + 1}, Case{INT32_MAX, -1, INT32_MAX - 1, INT32_MIN},
                        Case{INT32_MIN, 1, INT32_MAX, INT32_MAX}, Case{-1, INT32_MAX, -2, INT32_MIN},
                        Case{0, INT32_MIN, -1, INT32_MIN}, Case{0, 0, -1, 0}}) {
    EXPECT_EQ(RankingEventRankTools::nextBetter({c.a}).value, c.aBetter) << c.a;
    EXPECT_EQ(RankingEventRankTools::rankGapTo({c.a}, {c.b}), c.gap) << c.a << " - " << c.b;
  }
}

}  // namespace
