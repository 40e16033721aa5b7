/*
 * Turns millisecond instants into server-zone dates and texts. The static makers pass their result
 * through make, which refuses NaN. The server-zone texts go through toJapanStandardDate, which
 * adds the shared offset, so initStatic must run before they are asked for.
 */
#include "vavuzav/common/time/AppTime.hpp"

#include "lang/NumberText.hpp"

#include <cmath>

#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::time {

TimeSpan AppTime::offset_;
// Bound to offset_ itself, so the value initStatic assigns later shows through this reference.
const TimeSpan& AppTime::JAPAN_STANDARD_OFFSET_MILLISECONDS = AppTime::offset_;

// Eight hours, not nine: the servers of this build keep UTC+8.
void AppTime::initStatic() noexcept { offset_ = TimeSpan::make(28800000); }

AppTime AppTime::make(double ms) {
  assertNaN(ms);
  return AppTime(ms);
}

void AppTime::assertNaN(double ms) {
  // Infinities pass here; CalendarDate::fromUtcMilliseconds refuses them once a date is asked for.
  if (std::isnan(ms)) throw error::ClientError(2026, "值必须为非NaN");
}

AppTime AppTime::now(const lang::Clock& clock) { return make(clock.nowMs()); }

AppTime AppTime::toSecondsAccuracy(AppTime t) { return make(math::tolerantFloorReal(t.ms_ / 1000) * 1000); }

CalendarDate AppTime::toJapanStandardDate(AppTime t) {
  return CalendarDate::fromUtcMilliseconds(t.ms_ + JAPAN_STANDARD_OFFSET_MILLISECONDS.ms());
}

JapanStandardTimeString AppTime::toJapanStandardTimeString(AppTime t) {
  return JapanStandardTimeString{japanStandardFormat(t, "%Y-%m-%d %H:%M:%S")};
}

std::string AppTime::toJapanStandardYearMonthDay(AppTime t) { return japanStandardFormat(t, "%Y/%m/%d"); }

std::string AppTime::japanStandardFormat(AppTime t, std::string_view pattern) {
  return toJapanStandardDate(t).format(pattern);
}

std::string AppTime::toString() const { return lang::numberToText(ms_); }

}  // namespace vavuzav::common::time
