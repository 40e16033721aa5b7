#pragma once
// Game-day arithmetic (each game day starts at 05:00 server-zone time),
// time-left texts, ages and the device-zone log stamp.
#include <string>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/tools/UiStringProvider.hpp"

namespace vavuzav::common::tools {

struct DateUtil {
  static constexpr lang::Int ONE_YEAR_HAS_DAYS = 365;

  // The last instant at or before t at which the server-zone clock showed
  // 05:00:00.000. Exact: fractions of a millisecond are kept.
  static time::AppTime getTodayStartDateTime(time::AppTime t);
  static time::AppTime getTomorrowStartDateTime(time::AppTime t);
  // The day starts differ by less than 10 ms.
  static bool isSameDay(time::AppTime a, time::AppTime b);
  // min(tomorrow's game-day start - 1000, end) - now; may be negative.
  static double calculateDailyEventRemainingTime(time::AppTime now, time::AppTime end);
  // The player's time-left text for a span in milliseconds.
  static std::string formatRemainingTime(UiStringProvider& strings, double spanMs);
  // Whole years; a birthday counts as passed from the month after the birth
  // month, judged by the server-zone month of now's game day.
  static lang::Int getAge(lang::Int birthYear, lang::Int birthMonth, time::AppTime now);
  // "%Y/%m/%d_%H:%M:%S." and the milliseconds, in the device's time zone.
  static std::string toFormattedString(time::AppTime date);
  // The milliseconds within the second, three digits.
  static std::string getMilisecondString(time::AppTime date);
  static std::string getFormattedString(const lang::Clock& clock);
  // The device zone's offset east of UTC in hours, as on 1970-01-01.
  static double getTimeZone();
};

}  // namespace vavuzav::common::tools
