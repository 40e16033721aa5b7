/*
 * Checks weekday logic in which a game day starts at 05:00 server time, so the hours before it
 * belong to the previous weekday. Texts are turned into instants by the server helper, and the
 * tools map these to a weekday, to a set of weekday flags, or to the time left in a run of flagged
 * days. Expected times are differences of two parsed instants, so they rely on the parser being
 * right.
 */
#include <gtest/gtest.h>

#include <string>

#include "lang/Enum.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/time/DayOfWeekFlagsTools.hpp"
#include "vavuzav/common/time/DayOfWeekHelper.hpp"
#include "vavuzav/common/time/DayOfWeekTools.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"

namespace {

using namespace vavuzav::common::time;

// 2021-01-04 was a Monday.
AppTime server(const std::string& s) { return JapanStandardTimeString::toAppTime(JapanStandardTimeString{s}); }

// 2021-01-04 is a Monday, but at 04:59:59 the game day is still Sunday; one second later it is
// Monday.
TEST(DayOfWeek, GameWeekdayStartsAtTheReset) {
  struct Case {
    const char* at;
    DayOfWeek gameDay;
  };
  const Case cases[] = {
      {"2021-01-04 04:59:59", DayOfWeek::Sunday},   {"2021-01-04 05:00:00", DayOfWeek::Monday},
      {"2021-01-09 23:00:00", DayOfWeek::Saturday}, {"2021-01-10 04:00:00", DayOfWeek::Saturday},
      {"2021-01-10 05:00:00", DayOfWeek::Sunday},
  };
  for (const auto& c : cases) EXPECT_EQ(DayOfWeekHelper::getInGameDay(server(c.at)), c.gameDay) << c.at;
  // Weekly campaigns with a reset of their own.
  EXPECT_TRUE(DayOfWeekTools::isWithinPeriodSingleDayOfWeekWithResetTime(server("2021-01-04 04:59:59"),
                                                                         DayOfWeek::Monday, TimeSpan()));
  // The same instant counts as Monday with a reset time of zero and as Sunday with the default
  // reset.
  EXPECT_TRUE(DayOfWeekTools::isWithinPeriodSingleDayOfWeek(server("2021-01-04 04:59:59"), DayOfWeek::Sunday));
  EXPECT_EQ(lang::constructorName(DayOfWeek::Wednesday), "Wednesday");
}

TEST(DayOfWeek, NumbersAndFlags) {
  // The round trip covers 0 to 6; the numbers on either side, 7 and -1, are errors rather than
  // being wrapped.
  for (lang::Int i = 0; i < 7; ++i) EXPECT_EQ(DayOfWeekHelper::toInt(DayOfWeekHelper::fromInt(i)), i);
  EXPECT_THROW(DayOfWeekHelper::fromInt(7), lang::TextError);
  EXPECT_THROW(DayOfWeekHelper::fromInt(-1), lang::TextError);
  DayOfWeekFlags f{.monday = true, .friday = true};
  EXPECT_TRUE(DayOfWeekFlagsTools::contains(f, DayOfWeek::Friday));
  EXPECT_FALSE(DayOfWeekFlagsTools::contains(f, DayOfWeek::Sunday));
  EXPECT_FALSE(DayOfWeekFlagsTools::every(f));
  EXPECT_TRUE(DayOfWeekFlagsTools::every({true, true, true, true, true, true, true}));
  EXPECT_TRUE(DayOfWeekTools::isWithinPeriod(server("2021-01-05 04:00:00"), f));  // still Monday's game day
  EXPECT_FALSE(DayOfWeekTools::isWithinPeriod(server("2021-01-05 05:00:00"), f));
}

// A run lasts until 04:59:59 on the day after its last flagged day. From Tuesday 10:00 with Monday
// to Wednesday flagged, it ends on Thursday, 42 h 59 min 59 s later. Outside a flagged day the
// result is 0.
TEST(DayOfWeek, RemainingTimeOfTheOpenRun) {
  const DayOfWeekFlags monToWed{.monday = true, .tuesday = true, .wednesday = true};
  const DayOfWeekFlags satToMon{.sunday = true, .monday = true, .saturday = true};
  // With each day flagged the run has no last day, so the given end decides: from 10:00 to 12:00
  // are 7200000 ms.
  const DayOfWeekFlags all{true, true, true, true, true, true, true};
  // An end this late has passed in none of the cases, so the flags alone decide the result.
  const AppTime far = server("2030-01-01 00:00:00");
  struct Case {
    const char* now;
    AppTime end;
    DayOfWeekFlags flags;
    double expected;
  };
  const Case cases[] = {
      {"2021-01-05 10:00:00", far, monToWed, server("2021-01-07 04:59:59").ms() - server("2021-01-05 10:00:00").ms()},
      {"2021-01-07 10:00:00", far, monToWed, 0},
      // The run wraps from Saturday to Sunday.
      {"2021-01-09 10:00:00", far, satToMon, server("2021-01-12 04:59:59").ms() - server("2021-01-09 10:00:00").ms()},
      // Not limited by an end inside the run ...
      {"2021-01-05 10:00:00", server("2021-01-05 12:00:00"), monToWed,
       server("2021-01-07 04:59:59").ms() - server("2021-01-05 10:00:00").ms()},
      // ... but nothing is left once the end has passed.
      {"2021-01-05 10:00:00", server("2021-01-05 09:00:00"), monToWed, 0},
      {"2021-01-05 10:00:00", server("2021-01-05 12:00:00"), all, 2 * 3600000.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayOfWeekTools::caluculateRemainingTime(server(c.now), c.end, c.flags), c.expected) << c.now;
}

}  // namespace
