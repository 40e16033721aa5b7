#pragma once
// Weekly schedules: whether an instant's game weekday is open, and how long
// the current run of open weekdays lasts.
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/DayOfWeek.hpp"
#include "vavuzav/common/time/DayOfWeekFlags.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"

namespace vavuzav::common::time {

struct DayOfWeekTools {
  static bool isWithinPeriod(AppTime t, const DayOfWeekFlags& flags);
  static bool isWithinPeriodSingleDayOfWeek(AppTime t, DayOfWeek day);
  // Weekly campaigns count their days from a reset time of their own.
  static bool isWithinPeriodSingleDayOfWeekWithResetTime(AppTime t, DayOfWeek day, TimeSpan resetTime);
  // Milliseconds left in the run of open weekdays that contains now (up to
  // one second before the run's last game day ends): 0 when end has passed
  // or today is closed, end - now when every day is open. Not limited by end
  // otherwise.
  static double caluculateRemainingTime(AppTime now, AppTime end, const DayOfWeekFlags& flags);
};

}  // namespace vavuzav::common::time
