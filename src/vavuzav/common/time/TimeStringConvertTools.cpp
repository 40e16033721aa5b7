/*
 * Picks the largest of days, hours and minutes that fits the time between two instants and has the
 * string provider build the text from a key and a count.
 */
#include "vavuzav/common/time/TimeStringConvertTools.hpp"

#include <algorithm>
#include <cmath>

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::time {

namespace {
std::string countText(double v) { return lang::intToText(math::tolerantTrunc(v)); }
}  // namespace

std::string TimeStringConvertTools::convertToElapsedTimeString(AppTime from, AppTime to,
                                                               tools::UiStringProvider& strings) {
  // Partial seconds round up before the unit is chosen, so 3599.2 s becomes 3600 and is reported
  // in hours, not minutes.
  const auto n = static_cast<double>(lang::toInt(std::ceil((to.ms() - from.ms()) / 1000)));
  const double days = n / 86400;
  const double hours = n / 3600;
  // The floor of 1 keeps a zero or negative difference from showing 0 or fewer minutes.
  const double minutes = std::max(1.0, n / 60);
  if (days >= 1) return strings.getUiStringWithContext(days == 1 ? "day_ago" : "days_ago", {{"days", countText(days)}});
  if (hours >= 1)
    return strings.getUiStringWithContext(hours == 1 ? "hour_ago" : "hours_ago", {{"hours", countText(hours)}});
  return strings.getUiStringWithContext(minutes == 1 ? "minute_ago" : "minutes_ago", {{"minutes", countText(minutes)}});
}

}  // namespace vavuzav::common::time
