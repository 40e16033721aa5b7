/*
 * Tests an instant's game weekday against the open days and measures how long the current open run
 * lasts. DayOfWeekHelper supplies the weekday and DayOfWeekFlagsTools reads the flags; nothing is
 * stored between calls.
 */
#include "vavuzav/common/time/DayOfWeekTools.hpp"

#include "vavuzav/common/time/DayOfWeekFlagsTools.hpp"
#include "vavuzav/common/time/DayOfWeekHelper.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"

namespace vavuzav::common::time {

bool DayOfWeekTools::isWithinPeriod(AppTime t, const DayOfWeekFlags& flags) {
  return DayOfWeekFlagsTools::contains(flags, DayOfWeekHelper::getInGameDay(t));
}

bool DayOfWeekTools::isWithinPeriodSingleDayOfWeek(AppTime t, DayOfWeek day) {
  return DayOfWeekHelper::getInGameDay(t) == day;
}

bool DayOfWeekTools::isWithinPeriodSingleDayOfWeekWithResetTime(AppTime t, DayOfWeek day, TimeSpan resetTime) {
  return DayOfWeekHelper::getDayWithResetTime(t, resetTime) == day;
}

double DayOfWeekTools::caluculateRemainingTime(AppTime now, AppTime end, const DayOfWeekFlags& flags) {
  if (end < now) return 0;
  if (DayOfWeekFlagsTools::every(flags)) return end.ms() - now.ms();
  const lang::Int today = DayOfWeekHelper::toInt(DayOfWeekHelper::getInGameDay(now));
  // Past this check run comes out as at least 1; with 0 the sum below would count from a moment
  // before today's start.
  if (!DayOfWeekFlagsTools::contains(flags, DayOfWeekHelper::fromInt(today))) return 0;
  // Counts today and the open days after it, wrapping from Saturday to Sunday: 2 on a Saturday
  // when only the weekend is open.
  lang::Int run = 0;
  while (run < 7 && DayOfWeekFlagsTools::contains(flags, DayOfWeekHelper::fromInt((today + run) % 7))) ++run;
  return tools::DateUtil::getTodayStartDateTime(now).ms() + 86400000.0 * run - 1000 - now.ms();
}

}  // namespace vavuzav::common::time
