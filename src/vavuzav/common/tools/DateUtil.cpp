/*
 * Computes game-day boundaries and builds time-left texts, ages and log stamps.
 * getTodayStartDateTime is the base of the day logic: the next day's start, the same-day test, the
 * daily event limit and the age all derive from it. Those work in server-zone time, while the log
 * stamp uses the device's zone.
 */
#include "vavuzav/common/tools/DateUtil.hpp"

#include <algorithm>
#include <cmath>

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/time/DeviceTimeZone.hpp"
#include "vavuzav/common/time/TimeConstants.hpp"

namespace vavuzav::common::tools {

using time::AppTime;
using time::TimeConstants;

namespace {
constexpr double kDayMs = 86400000;
}

AppTime DateUtil::getTodayStartDateTime(AppTime t) {
  const double reset = TimeConstants::RESET_TIME.ms();
  const double offset = AppTime::JAPAN_STANDARD_OFFSET_MILLISECONDS.ms();
  // Shifts the time so that game-day starts fall on multiples of kDayMs; the remainder is then the
  // time since the last reset, and the shift is undone on return.
  const double s = t.ms() - reset + offset;
  double r = std::fmod(s, kDayMs);  // takes the sign of s
  if (r < 0) r = 0;
  return AppTime::make(s - r + reset - offset);
}

// A fixed 24 hours is enough because the server-zone offset is a constant.
AppTime DateUtil::getTomorrowStartDateTime(AppTime t) { return AppTime::make(getTodayStartDateTime(t).ms() + kDayMs); }

bool DateUtil::isSameDay(AppTime a, AppTime b) {
  return std::fabs(getTodayStartDateTime(a).ms() - getTodayStartDateTime(b).ms()) < 10;
}

double DateUtil::calculateDailyEventRemainingTime(AppTime now, AppTime end) {
  // The daily limit is one second before the next reset, so at 04:59:59.500 server time the result
  // is at most -500.
  return std::min(getTomorrowStartDateTime(now).ms() - 1000, end.ms()) - now.ms();
}

std::string DateUtil::formatRemainingTime(UiStringProvider& strings, double spanMs) {
  const lang::Int m = math::tolerantFloor(spanMs / 60000);
  const lang::Int h = math::tolerantFloor(spanMs / 3600000);
  const lang::Int d = math::tolerantFloor(spanMs / 86400000);
  // Minutes are shown as m + 1, so 30 seconds left reads 1 and 58 full minutes read 59. From 59
  // minutes on, the hours branch takes over, where max lifts h = 0 to 1.
  if (h < 1 && m < 59)
    return strings.getUiStringWithContext(m == 1 ? "remaining_time_minute" : "remaining_time_minutes",
                                          {{"minutes", static_cast<double>(m) + 1}});
  if (d < 1)
    return strings.getUiStringWithContext(h == 1 ? "remaining_time_hour" : "remaining_time_hours",
                                          {{"hours", static_cast<double>(std::max(h, 1))}});
  if (d < ONE_YEAR_HAS_DAYS)
    return strings.getUiStringWithContext(d == 1 ? "remaining_time_day" : "remaining_time_days",
                                          {{"days", static_cast<double>(d)}});
  // From 365 days on, the count shown stays at 365.
  return strings.getUiStringWithContext("remaining_time_many_days", {{"days", std::string("365")}});
}

lang::Int DateUtil::getAge(lang::Int birthYear, lang::Int birthMonth, AppTime now) {
  // Taking the game day's start first means that 03:00 on 1 June still counts as May.
  const time::CalendarDate today = AppTime::toJapanStandardDate(getTodayStartDateTime(now));
  const lang::Int age = lang::wrapSub(today.year, birthYear);
  // Compared, not subtracted: a birth month far below the range would wrap
  // the difference positive.
  return birthMonth >= today.month ? lang::wrapSub(age, 1) : age;
}

std::string DateUtil::toFormattedString(AppTime date) {
  return time::DeviceTimeZone::fields(date.ms()).format("%Y/%m/%d_%H:%M:%S.") + getMilisecondString(date);
}

std::string DateUtil::getMilisecondString(AppTime date) {
  // The fraction is floored and then padded on the left, so 7.9 ms gives "007".
  std::string ms = lang::intToText(math::tolerantFloor(std::fmod(date.ms(), 1000)));
  if (ms.size() < 3) ms.insert(0, 3 - ms.size(), '0');
  return ms;
}

std::string DateUtil::getFormattedString(const lang::Clock& clock) { return toFormattedString(AppTime::now(clock)); }

double DateUtil::getTimeZone() { return time::DeviceTimeZone::offsetHoursAt(0); }

}  // namespace vavuzav::common::tools
