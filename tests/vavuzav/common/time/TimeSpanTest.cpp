/*
 * Checks TimeSpan, a length of time in milliseconds that is never below zero, from its unit
 * factories through its unit getters to its text formats. Getters and formats cut off what does
 * not fill their smallest unit instead of rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vavuzav/common/time/TimeSpan.hpp"

namespace {

using vavuzav::common::time::TimeSpan;

TEST(TimeSpan, NeverNegative) {
  EXPECT_EQ(TimeSpan::seconds(-5).ms(), 0);
  EXPECT_EQ(TimeSpan::make(-0.5).ms(), 0);
  // NaN becomes 0 as negative input does, so later arithmetic on a span never meets it.
  EXPECT_EQ(TimeSpan::make(NAN).ms(), 0);
  EXPECT_EQ(TimeSpan::seconds(1.5).ms(), 1500);
  EXPECT_EQ(TimeSpan::minutes(2).ms(), 120000);
  EXPECT_EQ(TimeSpan::hours(0.5).ms(), 1800000);
  EXPECT_EQ(TimeSpan::days(1).ms(), 86400000);
}

TEST(TimeSpan, WholeUnitsAndSeconds) {
  const TimeSpan s = TimeSpan::make(3723456);  // 1 h 2 min 3.456 s
  EXPECT_EQ(TimeSpan::getDays(s), 0);
  EXPECT_EQ(TimeSpan::getHours(s), 1);
  // Each getter gives the whole span in its unit, not the remainder after larger units: one hour
  // and two minutes are 62 minutes.
  EXPECT_EQ(TimeSpan::getMinutes(s), 62);
  EXPECT_EQ(TimeSpan::getSeconds(s), 3723.456);
  EXPECT_EQ(TimeSpan::getSeconds(TimeSpan::make(1500)), 1.5);
  EXPECT_EQ(TimeSpan::getSeconds(TimeSpan::make(1500.9)), 1.5);
  EXPECT_EQ(TimeSpan::getDays(TimeSpan::days(400)), 400);
  EXPECT_EQ(TimeSpan::getHours(TimeSpan::days(3)), 72);
}

TEST(TimeSpan, TextFormats) {
  struct Case {
    double ms;
    const char *hhmm, *hhmmUnpadded, *hhmmss, *mmssff;
  };
  // The leading field grows past two digits instead of carrying over. Hundredths are cut, so 5009
  // ms ends in .00 and 5010 ms in .01.
  const Case cases[] = {
      {3723456, "01:02", "1:02", "01:02:03", "62:03.45"},
      {0, "00:00", "0:00", "00:00:00", "00:00.00"},
      {360000000, "100:00", "100:00", "100:00:00", "6000:00.00"},
      {5009, "00:00", "0:00", "00:00:05", "00:05.00"},
      {5010, "00:00", "0:00", "00:00:05", "00:05.01"},
      {59999, "00:00", "0:00", "00:00:59", "00:59.99"},
      {36000000 + 599999, "10:09", "10:09", "10:09:59", "609:59.99"},
  };
  for (const auto& c : cases) {
    const TimeSpan s = TimeSpan::make(c.ms);
    EXPECT_EQ(TimeSpan::formatToHHMM(s), c.hhmm) << c.ms;
    EXPECT_EQ(TimeSpan::formatToHHMM(s, false), c.hhmmUnpadded) << c.ms;
    EXPECT_EQ(TimeSpan::formatToHHMMSS(s), c.hhmmss) << c.ms;
    EXPECT_EQ(TimeSpan::formatToMMSSFF(s), c.mmssff) << c.ms;
  }
  EXPECT_EQ(TimeSpan::formatToSeparatedMMSSFF(TimeSpan::make(3723456)), (TimeSpan::SeparatedMMSSFF{"62", "03", "45"}));
  // Two is a minimum width, so 123 keeps its three digits.
  EXPECT_EQ(TimeSpan::fixDigitTwo(7), "07");
  EXPECT_EQ(TimeSpan::fixDigitTwo(10), "10");
  EXPECT_EQ(TimeSpan::fixDigitTwo(123), "123");
}

}  // namespace
