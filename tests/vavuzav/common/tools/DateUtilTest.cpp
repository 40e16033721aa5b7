/*
 * Checks the date helpers that decide which game day an instant belongs to, and those that turn
 * instants and durations into text. Two clocks are involved: server time, in which a game day runs
 * from 05:00:00 to 04:59:59, and the zone of the device, used for local stamps and calendar dates.
 * Tests that depend on the device zone use a fixture that sets TZ and restores it afterwards. UI
 * texts go through a string provider, so those tests compare the chosen key and its arguments.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "lang/Clock.hpp"
#include "support/RecordingUiStrings.hpp"
#include "vavuzav/common/time/DeviceTimeZone.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/common/time/TimeStringConvertTools.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::time::AppTime;
using vavuzav::common::time::DeviceTimeZone;
using vavuzav::common::time::JapanStandardTimeString;
using vavuzav::common::time::TimeSpan;
using vavuzav::common::time::TimeStringConvertTools;
using vavuzav::common::tools::DateUtil;

AppTime server(const std::string& s) { return JapanStandardTimeString::toAppTime(JapanStandardTimeString{s}); }

TEST(DateUtil, GameDayStartsAtFiveServerTime) {
  const AppTime reset = AppTime::make(1609448400000.0);  // 2021-01-01 05:00:00 server
  EXPECT_EQ(DateUtil::getTodayStartDateTime(reset), reset);
  // One millisecond before the reset still belongs to the day that began 86400000 ms earlier.
  EXPECT_EQ(DateUtil::getTodayStartDateTime(AppTime::make(reset.ms() - 1)).ms(), 1609362000000.0);
  EXPECT_EQ(DateUtil::getTodayStartDateTime(AppTime::make(reset.ms() + 86399999.5)), reset);
  EXPECT_EQ(DateUtil::getTomorrowStartDateTime(AppTime::make(reset.ms() + 0.25)).ms(), reset.ms() + 86400000);
  // Before the first shifted day, an instant is its own day start.
  EXPECT_EQ(DateUtil::getTodayStartDateTime(AppTime::make(-20000000)).ms(), -20000000);

  EXPECT_FALSE(DateUtil::isSameDay(server("2021-03-04 04:59:59"), server("2021-03-04 05:00:00")));
  // The calendar dates differ, but both instants lie between two resets, so they share a game day.
  EXPECT_TRUE(DateUtil::isSameDay(server("2021-03-04 05:00:00"), server("2021-03-05 04:59:59")));
  EXPECT_FALSE(DateUtil::isSameDay(server("2021-03-04 05:00:00"), server("2021-03-05 05:00:00")));
}

TEST(DateUtil, DailyEventRemainingTime) {
  const AppTime now = server("2021-03-04 10:00:00");
  // The event outlasts the day, so the last second before the next reset is the limit: 18:59:59
  // from now, or 68399000 ms.
  EXPECT_EQ(DateUtil::calculateDailyEventRemainingTime(now, server("2022-01-01 00:00:00")),
            server("2021-03-05 04:59:59").ms() - now.ms());
  EXPECT_EQ(DateUtil::calculateDailyEventRemainingTime(now, server("2021-03-04 11:00:00")), 3600000);
  // An event that is already over gives a negative time, which is not raised to zero here.
  EXPECT_EQ(DateUtil::calculateDailyEventRemainingTime(now, server("2021-03-04 09:00:00")), -3600000);
}

TEST(DateUtil, RemainingTimeTexts) {
  struct Case {
    double spanMs;
    const char* text;
  };
  // The key follows the whole units while a started minute raises the number: 70000 ms holds one
  // whole minute, so it takes the singular key with minutes=2. At 59.5 minutes the raised number
  // reaches 60 and becomes one hour. Hours and days are cut down, and from 365 days another key is
  // used.
  const Case cases[] = {
      {30000, "remaining_time_minutes minutes=1"},
      {70000, "remaining_time_minute minutes=2"},
      {58 * 60000.0 + 59000, "remaining_time_minutes minutes=59"},
      {59 * 60000.0 + 30000, "remaining_time_hours hours=1"},
      {3600000, "remaining_time_hour hours=1"},
      {5 * 3600000.0 + 1, "remaining_time_hours hours=5"},
      {86400000, "remaining_time_day days=1"},
      {3 * 86400000.0 + 5, "remaining_time_days days=3"},
      {364 * 86400000.0, "remaining_time_days days=364"},
      {365 * 86400000.0, "remaining_time_many_days days='365'"},
      {-5000, "remaining_time_minutes minutes=0"},
  };
  for (const auto& c : cases) {
    support::RecordingUiStrings strings;
    EXPECT_EQ(DateUtil::formatRemainingTime(strings, c.spanMs), c.text) << c.spanMs;
  }
}

TEST(DateUtil, Age) {
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  constexpr lang::Int kMin = std::numeric_limits<lang::Int>::min();
  struct Case {
    lang::Int birthYear, birthMonth;
    const char* now;
    lang::Int age;
  };
  // The year difference counts in full only when the current month is past the birth month; during
  // the birth month it is one less. For June 2000, 2021-06-15 gives 21 - 1 = 20, and 21 is reached
  // when July's first game day starts at 05:00:00.
  const Case cases[] = {
      {2000, 6, "2021-06-15 12:00:00", 20},
      {2000, 6, "2021-07-01 04:59:59", 20},  // still June's last game day
      {2000, 6, "2021-07-01 05:00:00", 21},
      {2000, 6, "2022-01-01 12:00:00", 21},
      // The birth month is compared with today's, never subtracted from it;
      // the years wrap.
      {2000, kMin, "2021-06-15 12:00:00", 21},
      {2000, kMax, "2021-06-15 12:00:00", 20},
      {2000, -1, "2021-06-15 12:00:00", 21},
      {2000, 0, "2021-06-15 12:00:00", 21},
      {2000, 5, "2021-06-15 12:00:00", 21},
      {kMin, 12, "2021-06-15 12:00:00", kMin + 2020},
      {kMin + 2021, 6, "2021-06-15 12:00:00", kMax},  // age kMin, one less wraps
      {kMax, 1, "2021-06-15 12:00:00", 2021 - kMax},
      {-1, kMin, "2021-06-15 12:00:00", 2022},
      {0, kMax, "2021-06-15 12:00:00", 2020},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateUtil::getAge(c.birthYear, c.birthMonth, server(c.now)), c.age)
        << c.birthYear << " " << c.birthMonth << " " << c.now;
}

// Runs with the device zone set to nine hours east of UTC.
class DeviceZone : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadTz_ = old != nullptr;
    // The text is copied because the pointer from getenv may become invalid once setenv changes
    // the variable.
    if (hadTz_) oldTz_ = old;
    // POSIX TZ offsets count westward, so "UTC-9" means nine hours ahead of UTC. The C library
    // picks up the change through tzset.
    setenv("TZ", "UTC-9", 1);
    tzset();
  }
  void TearDown() override {
    // An unset variable is removed again rather than set to an empty text, which would be a
    // different state for later tests.
    if (hadTz_)
      setenv("TZ", oldTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(DeviceZone, StampsAndLocalDates) {
  // 2021-03-04 05:06:07.089 device time is 2021-03-03 20:06:07.089 UTC.
  const AppTime t = AppTime::make(1614801967089.0);
  EXPECT_EQ(DateUtil::toFormattedString(t), "2021/03/04_05:06:07.089");
  EXPECT_EQ(DateUtil::getFormattedString(lang::VirtualClock(1614801967089.0)), "2021/03/04_05:06:07.089");
  EXPECT_EQ(DateUtil::getTimeZone(), 9);
  // Months count from 0, so 2 is March; the date is read in the device zone.
  EXPECT_EQ(TimeSpan::create(2021, 2, 4, 5, 6, 7).ms(), 1614801967000.0);
  // Days past the end of a month carry over: 2021 has 28 days in February, so its 31st is 3 March.
  EXPECT_EQ(TimeSpan::create(2021, 1, 31, 0, 0, 0).ms(), TimeSpan::create(2021, 2, 3, 0, 0, 0).ms());
  // Local midnight lies nine hours before the epoch, at -32400000 ms, which a TimeSpan cannot
  // hold.
  EXPECT_EQ(TimeSpan::create(1970, 0, 1, 0, 0, 0).ms(), 0);  // before the epoch: at least 0
}

// Months counted from 0 carry into the year; the month past the last 32-bit
// one wraps to the first, as the rest of the game's integers do.
TEST_F(DeviceZone, MonthsCarryIntoYearsAtTheLimits) {
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  constexpr lang::Int kMin = std::numeric_limits<lang::Int>::min();
  // 2^31 months are 178956970 years and 8 months.
  constexpr lang::Int kYears = 178956971;
  struct Case {
    lang::Int month;
    lang::Int sameYear, sameMonth;
  };
  // kMin is 8 months more than 178956970 full years back, so it lands in the year before those, at
  // month 12 - 8 = 4. kMax wraps to one month earlier, month 3, while kMax - 1 does not wrap and
  // lies 178956970 years and 6 months ahead.
  const Case cases[] = {
      {0, 2021, 0},
      {12, 2022, 0},
      {-1, 2020, 11},
      {kMax, 2021 - kYears, 3},  // the month after it is kMin, 1-based
      {kMin, 2021 - kYears, 4},
      {kMin + 1, 2021 - kYears, 5},
      {kMax - 1, 2021 + kYears - 1, 6},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DeviceTimeZone::toMilliseconds(2021, c.month, 2, 3, 4, 5),
              DeviceTimeZone::toMilliseconds(c.sameYear, c.sameMonth, 2, 3, 4, 5))
        << c.month;
}

TEST(DateUtil, MillisecondText) {
  EXPECT_EQ(DateUtil::getMilisecondString(AppTime::make(1614801967007.0)), "007");
  // The fraction of a millisecond is cut, so 123.9 stays 123 instead of becoming 124.
  EXPECT_EQ(DateUtil::getMilisecondString(AppTime::make(1614801967123.9)), "123");
  EXPECT_EQ(DateUtil::getMilisecondString(AppTime::make(0)), "000");
}

TEST(TimeStringConvertTools, ElapsedTimeTexts) {
  struct Case {
    double seconds;
    const char* text;
  };
  // The number is cut down but is at least 1, even for 59 seconds or a negative time. The singular
  // key ends at exactly one unit: 60 seconds give minute_ago and 61 give minutes_ago, both with 1.
  const Case cases[] = {
      {36 * 3600, "days_ago days='1'"}, {24 * 3600, "day_ago days='1'"},  {3 * 86400 + 5, "days_ago days='3'"},
      {3600, "hour_ago hours='1'"},     {5400, "hours_ago hours='1'"},    {59, "minute_ago minutes='1'"},
      {60, "minute_ago minutes='1'"},   {61, "minutes_ago minutes='1'"},  {300, "minutes_ago minutes='5'"},
      {59.5, "minute_ago minutes='1'"}, {-120, "minute_ago minutes='1'"},
  };
  const AppTime from = AppTime::make(1609448400000.0);
  for (const auto& c : cases) {
    support::RecordingUiStrings strings;
    EXPECT_EQ(
        TimeStringConvertTools::convertToElapsedTimeString(from, AppTime::make(from.ms() + c.seconds * 1000), strings),
        c.text)
        << c.seconds;
  }
}

TEST(TimeStringConvertTools, ProviderFailuresPassThrough) {
  // A provider that fails on each lookup; the helpers must let its error reach the caller instead
  // of returning a substitute text.
  struct Missing : vavuzav::common::tools::UiStringProvider {
    std::string getUiStringWithContext(std::string_view, const vavuzav::common::tools::UiStringContext&) override {
      throw vavuzav::error::ClientError(8601, "day_ago");
    }
  } missing;
  const AppTime t = AppTime::make(0);
  EXPECT_THROW(TimeStringConvertTools::convertToElapsedTimeString(t, AppTime::make(86400000), missing),
               vavuzav::error::ClientError);
  EXPECT_THROW(DateUtil::formatRemainingTime(missing, 1), vavuzav::error::ClientError);
}

}  // namespace
