#pragma once
// Weekday numbers and the weekday of the game day: the server-zone weekday
// after subtracting a reset time (05:00 for the game day).
#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/DayOfWeek.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"

namespace vavuzav::common::time {

struct DayOfWeekHelper {
  // Raises lang::TextError for an index outside 0 to 6.
  static DayOfWeek fromInt(lang::Int i);
  static lang::Int toInt(DayOfWeek day) noexcept { return static_cast<lang::Int>(day); }
  static DayOfWeek getInGameDay(AppTime t);
  static DayOfWeek getDayWithResetTime(AppTime t, TimeSpan resetTime);
};

}  // namespace vavuzav::common::time
