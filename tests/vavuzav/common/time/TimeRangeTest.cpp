/*
 * Checks TimeRange as a span of whole seconds in which the start second and the end second both
 * count. The rules for neighbours follow from that: ranges sharing a second overlap, ranges one
 * second apart form a sequence, and both kinds can be joined. The tests build ranges from
 * millisecond values and turn result lists back into millisecond pairs for comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::time::AppTime;
using vavuzav::common::time::TimeRange;
using vavuzav::error::ClientError;

constexpr double kS = 1000;
constexpr double kDay = 86400000;

TimeRange range(double startMs, double endMs) { return TimeRange(AppTime::make(startMs), AppTime::make(endMs)); }

std::vector<std::pair<double, double>> ends(const std::vector<TimeRange>& rs) {
  std::vector<std::pair<double, double>> out;
  for (const auto& r : rs) out.emplace_back(r.startTime().ms(), r.endTime().ms());
  return out;
}

using Ends = std::vector<std::pair<double, double>>;

TEST(TimeRange, EndsAreCutToWholeSeconds) {
  // The cut comes before the order check: 1500 becomes 1000, which equals the end, so this start
  // is accepted although it was later.
  const TimeRange r = range(1500, 1000);
  EXPECT_EQ(r.startTime().ms(), 1000);
  EXPECT_EQ(r.endTime().ms(), 1000);
  try {
    // 1999 is cut to 1000 while 2000 stays, so the start is a whole second late and the
    // constructor throws.
    range(2000, 1999);
    ADD_FAILURE() << "no error";
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), 2044);
    EXPECT_EQ(e.messageText(),
              "startTime(1970-01-01 08:00:02)はendTime(1970-01-01 08:00:01)以前である必要があります。");
  }
  EXPECT_EQ(range(0, 10 * kS).toString(), "1970-01-01 08:00:00 - 1970-01-01 08:00:10");
  EXPECT_EQ(TimeRange(), range(0, 0));
}

TEST(TimeRange, WithinCountsTheLastSecond) {
  const TimeRange r = range(10 * kS, 20 * kS);
  struct Case {
    double t;
    bool within;
  };
  // The end second counts in full: 20999 still lies in second 20, while 21000 opens second 21.
  const Case cases[] = {{9999, false}, {10000, true}, {15000, true}, {20999, true}, {21000, false}};
  for (const auto& c : cases) EXPECT_EQ(r.isWithin(AppTime::make(c.t)), c.within) << c.t;
}

TEST(TimeRange, OverlapSequenceAndInclusion) {
  struct Case {
    TimeRange a, b;
    bool overlap, sequence;
  };
  // Sharing second 10 is an overlap. A start at 11 after an end at 10 is a sequence in either
  // order, and a start at 12 leaves second 11 uncovered, so it is neither.
  const Case cases[] = {
      {range(0, 10 * kS), range(10 * kS, 20 * kS), true, false},
      {range(0, 10 * kS), range(11 * kS, 20 * kS), false, true},
      {range(11 * kS, 20 * kS), range(0, 10 * kS), false, true},
      {range(0, 10 * kS), range(12 * kS, 20 * kS), false, false},
      {range(12 * kS, 20 * kS), range(0, 10 * kS), false, false},
      {range(0, 100 * kS), range(40 * kS, 60 * kS), true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.isOverlap(c.b), c.overlap) << c.a.toString() << " / " << c.b.toString();
    EXPECT_EQ(c.a.isSequence(c.b), c.sequence) << c.a.toString() << " / " << c.b.toString();
  }
  EXPECT_TRUE(range(0, 100 * kS).isInclude(range(40 * kS, 60 * kS)));
  EXPECT_TRUE(range(0, 100 * kS).isInclude(range(0, 100 * kS)));
  EXPECT_FALSE(range(40 * kS, 60 * kS).isInclude(range(0, 100 * kS)));
}

TEST(TimeRange, JoinAndOverlapPart) {
  EXPECT_EQ(range(0, 10 * kS).join(range(11 * kS, 20 * kS)), range(0, 20 * kS));
  EXPECT_EQ(range(5 * kS, 30 * kS).join(range(0, 10 * kS)), range(0, 30 * kS));
  EXPECT_EQ(range(0, 10 * kS).getOverlapTimeRange(range(5 * kS, 20 * kS)), range(5 * kS, 10 * kS));
  // A single shared second gives a range with equal ends, not an error.
  EXPECT_EQ(range(0, 10 * kS).getOverlapTimeRange(range(10 * kS, 20 * kS)), range(10 * kS, 10 * kS));
  struct Bad {
    std::function<void()> call;
    const char* message;
  };
  const Bad bad[] = {
      {[] { range(0, 10 * kS).join(range(12 * kS, 20 * kS)); }, "日期范围的结合只能在重叠或连续的范围内进行。"},
      {[] { range(0, 10 * kS).getOverlapTimeRange(range(11 * kS, 20 * kS)); },
       "在未重复的日期范围内无法获取重复范围。"},
  };
  for (const auto& b : bad) {
    try {
      b.call();
      ADD_FAILURE() << "no error: " << b.message;
    } catch (const ClientError& e) {
      EXPECT_EQ(e.code(), 2045);
      EXPECT_EQ(e.messageText(), b.message);
    }
  }
}

TEST(TimeRange, ExclusiveParts) {
  const TimeRange r = range(0, 100 * kS);
  struct Case {
    TimeRange other;
    Ends expected;
  };
  // The pieces keep the boundary second of the removed part: taking 0-40 s out of 0-100 s leaves
  // 40-100 s, not 41-100 s. A range equal to the whole leaves nothing.
  const Case cases[] = {
      {range(200 * kS, 300 * kS), {{0, 100 * kS}}},
      {range(0, 100 * kS), {}},
      {range(0, 40 * kS), {{40 * kS, 100 * kS}}},
      {range(60 * kS, 200 * kS), {{0, 60 * kS}}},
      {range(40 * kS, 60 * kS), {{0, 40 * kS}, {60 * kS, 100 * kS}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ends(r.getExclusiveRange(c.other)), c.expected) << c.other.toString();
}

TEST(TimeRange, MergeGivesSortedDisjointRanges) {
  struct Case {
    std::vector<TimeRange> ranges;
    TimeRange extra;
    Ends expected;
  };
  // In the first row 11-29 s is in sequence with both 0-10 s and 30-40 s, so the extra range
  // closes the gap and one range remains.
  const Case cases[] = {
      {{range(0, 10 * kS), range(30 * kS, 40 * kS)}, range(11 * kS, 29 * kS), {{0, 40 * kS}}},
      {{range(30 * kS, 40 * kS), range(0, 10 * kS)},
       range(50 * kS, 60 * kS),
       {{0, 10 * kS}, {30 * kS, 40 * kS}, {50 * kS, 60 * kS}}},
      {{}, range(5 * kS, 6 * kS), {{5 * kS, 6 * kS}}},
      // Starts far more than 2^31 ms apart still sort by start.
      {{range(40 * kDay, 41 * kDay), range(0, kS)},
       range(100 * kDay, 101 * kDay),
       {{0, kS}, {40 * kDay, 41 * kDay}, {100 * kDay, 101 * kDay}}},
      // Equal starts: the shorter one first, then joined.
      {{range(0, 20 * kS)}, range(0, 5 * kS), {{0, 20 * kS}}},
  };
  for (const auto& c : cases) {
    const std::vector<TimeRange> before = c.ranges;
    EXPECT_EQ(ends(TimeRange::merge(c.ranges, c.extra)), c.expected);
    EXPECT_EQ(c.ranges, before);
  }
  // The start decides and the end breaks ties; the result is -1, 0 or 1, not a difference in
  // milliseconds.
  EXPECT_EQ(TimeRange::sortStartEndAsc(range(0, 5 * kS), range(0, 6 * kS)), -1);
  EXPECT_EQ(TimeRange::sortStartEndAsc(range(50 * kDay, 51 * kDay), range(0, 6 * kS)), 1);
  EXPECT_EQ(TimeRange::sortStartEndAsc(range(0, 5 * kS), range(0, 5 * kS)), 0);
}

}  // namespace
