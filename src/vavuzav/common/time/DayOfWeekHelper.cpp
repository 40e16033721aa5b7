/*
 * Finds an instant's weekday by moving it back by the reset time and reading the server-zone date.
 * With a 05:00 reset, Monday 04:59 becomes Sunday 23:59 and so still counts as Sunday.
 */
#include "vavuzav/common/time/DayOfWeekHelper.hpp"

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/time/TimeConstants.hpp"

namespace vavuzav::common::time {

DayOfWeek DayOfWeekHelper::fromInt(lang::Int i) {
  if (i < 0 || i > 6) throw lang::TextError("DayOfWeek has no constructor of index " + lang::intToText(i));
  return static_cast<DayOfWeek>(i);
}

DayOfWeek DayOfWeekHelper::getInGameDay(AppTime t) { return getDayWithResetTime(t, TimeConstants::RESET_TIME); }

DayOfWeek DayOfWeekHelper::getDayWithResetTime(AppTime t, TimeSpan resetTime) {
  return fromInt(AppTime::toJapanStandardDate(AppTime::make(t.ms() - resetTime.ms())).weekday);
}

}  // namespace vavuzav::common::time
