/*
 * Turns a millisecond span into whole units and clock-like texts. The getters floor the total in
 * one unit, and the formatters reduce the smaller units with % 60 or % 100 while the leading unit
 * keeps its full total. formatToMMSSFF only joins the pieces made by formatToSeparatedMMSSFF.
 */
#include "vavuzav/common/time/TimeSpan.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/time/DeviceTimeZone.hpp"

namespace vavuzav::common::time {

using math::tolerantFloor;

TimeSpan TimeSpan::create(lang::Int year, lang::Int month, lang::Int day, lang::Int hours, lang::Int minutes,
                          lang::Int seconds) {
  // make turns a date before the epoch into a span of 0.
  return make(DeviceTimeZone::toMilliseconds(year, month, day, hours, minutes, seconds));
}

lang::Int TimeSpan::getDays(TimeSpan span) noexcept { return tolerantFloor(span.ms_ / 86400 / 1000); }
lang::Int TimeSpan::getHours(TimeSpan span) noexcept { return tolerantFloor(span.ms_ / 3600 / 1000); }
lang::Int TimeSpan::getMinutes(TimeSpan span) noexcept { return tolerantFloor(span.ms_ / 60 / 1000); }
double TimeSpan::getSeconds(TimeSpan span) noexcept { return static_cast<double>(tolerantFloor(span.ms_)) / 1000; }

// Two digits is a minimum, not a limit: 7 gives "07" and 125 stays "125".
std::string TimeSpan::fixDigitTwo(lang::Int n) { return n < 10 ? "0" + lang::intToText(n) : lang::intToText(n); }

namespace {
lang::Int wholeSeconds(TimeSpan span) noexcept { return tolerantFloor(span.ms() / 1000); }
lang::Int hundredths(TimeSpan span) noexcept { return tolerantFloor(span.ms() / 10); }
}  // namespace

std::string TimeSpan::formatToHHMM(TimeSpan span, bool padHours) {
  const lang::Int h = getHours(span);
  return (padHours ? fixDigitTwo(h) : lang::intToText(h)) + ":" + fixDigitTwo(getMinutes(span) % 60);
}

std::string TimeSpan::formatToHHMMSS(TimeSpan span) {
  return fixDigitTwo(getHours(span)) + ":" + fixDigitTwo(getMinutes(span) % 60) + ":" +
         fixDigitTwo(wholeSeconds(span) % 60);
}

TimeSpan::SeparatedMMSSFF TimeSpan::formatToSeparatedMMSSFF(TimeSpan span) {
  // Each piece is floored from the whole span, so no rounding carries over: 3723450 ms gives 62,
  // 3723 % 60 = 03 and 372345 % 100 = 45.
  return SeparatedMMSSFF{fixDigitTwo(getMinutes(span)), fixDigitTwo(wholeSeconds(span) % 60),
                         fixDigitTwo(hundredths(span) % 100)};
}

std::string TimeSpan::formatToMMSSFF(TimeSpan span) {
  const SeparatedMMSSFF p = formatToSeparatedMMSSFF(span);
  return p.minutes + ":" + p.seconds + "." + p.centiseconds;
}

}  // namespace vavuzav::common::time
