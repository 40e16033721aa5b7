/*
 * Converts between milliseconds since the epoch and calendar fields by integer day arithmetic, and
 * writes the fields as text. Reading splits an instant into a floored day number and the
 * milliseconds within that day; the opposite way goes through daysFromCivil. Both count years from
 * March, which puts the leap day last.
 */
#include "vavuzav/common/time/CalendarDate.hpp"

#include <cmath>

#include "lang/NumberText.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::time {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) noexcept {
  // January and February belong to the year before. 1970-01-01 becomes y 1969, era 4, yoe 369, doy
  // 306 and doe 135080, and 4 * 146097 + 135080 - 719468 is day 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil, with the results in y, m and d. Day 0 gives era 4, doe 135080, yoe
// 369, doy 306 and mp 10, hence 1 January 1970.
void civilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m, std::int64_t& d) noexcept {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

// C++ division cuts toward zero, but -1 ms must fall on day -1, not day 0, or inDay would be
// negative in fromUtcMilliseconds.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string twoDigits(lang::Int v) { return v < 10 && v >= 0 ? "0" + lang::intToText(v) : lang::intToText(v); }

}  // namespace

CalendarDate CalendarDate::fromUtcMilliseconds(double ms) {
  // Written as a negated comparison so that NaN is caught too. Passing NAN raises the 2026 error
  // for every refused input, before the integer cast, which is undefined for NaN and infinities.
  if (!(std::fabs(ms) <= kMaxMilliseconds)) AppTime::assertNaN(NAN);
  // Floored, not cut toward zero: dropping the fraction of an instant before
  // the epoch must not move it into the next second.
  const auto t = static_cast<std::int64_t>(std::floor(ms));
  const std::int64_t days = floorDiv(t, kMsPerDay);
  const std::int64_t inDay = t - days * kMsPerDay;
  std::int64_t y, m, d;
  civilFromDays(days, y, m, d);
  CalendarDate c;
  c.year = static_cast<lang::Int>(y);
  c.month = static_cast<lang::Int>(m);
  c.day = static_cast<lang::Int>(d);
  const std::int64_t secs = inDay / 1000;
  c.hours = static_cast<lang::Int>(secs / 3600);
  c.minutes = static_cast<lang::Int>(secs / 60 % 60);
  c.seconds = static_cast<lang::Int>(secs % 60);
  // days % 7 runs from -6 to 6, and adding 11 keeps it positive: day -1 gives 10 % 7 = 3, a
  // Wednesday.
  c.weekday = static_cast<lang::Int>(((days % 7) + 11) % 7);  // day 0 was a Thursday (4)
  return c;
}

double CalendarDate::toUtcMilliseconds(lang::Int year, lang::Int month, lang::Int day, lang::Int hours,
                                       lang::Int minutes, lang::Int seconds) noexcept {
  // Months beyond 1-12 carry into the year; days, hours, minutes and
  // seconds beyond their range simply add up.
  const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  const std::int64_t y = year + floorDiv(m0, 12);
  // Month 14 gives m 2 of the next year; month 0 gives m 12 of the year before.
  const std::int64_t m = m0 - floorDiv(m0, 12) * 12 + 1;
  const std::int64_t days = daysFromCivil(y, m, 1) + (static_cast<std::int64_t>(day) - 1);
  const std::int64_t secs = static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
  return static_cast<double>(days) * static_cast<double>(kMsPerDay) + static_cast<double>(secs) * 1000;
}

std::string CalendarDate::format(std::string_view pattern) const {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    switch (pattern[i + 1]) {
      case 'Y':
        out += lang::intToText(year);
        break;
      case 'm':
        out += twoDigits(month);
        break;
      case 'd':
        out += twoDigits(day);
        break;
      case 'H':
        out += twoDigits(hours);
        break;
      case 'M':
        out += twoDigits(minutes);
        break;
      case 'S':
        out += twoDigits(seconds);
        break;
      default:
        out += pattern[i];
        out += pattern[i + 1];
        break;
    }
    // Steps over the directive letter. After "%%" the second percent sign is already used up, so
    // it starts no directive of its own.
    ++i;
  }
  return out;
}

}  // namespace vavuzav::common::time
