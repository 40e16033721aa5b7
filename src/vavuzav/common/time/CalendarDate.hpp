#pragma once
// The calendar fields of an instant (year, month 1-12, day, hours,
// minutes, seconds, weekday 0 = Sunday), milliseconds dropped, and the
// strftime-style writer of them. The proleptic Gregorian calendar is used
// for every year.
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::time {

struct CalendarDate {
  lang::Int year = 1970;
  lang::Int month = 1;
  lang::Int day = 1;
  lang::Int hours = 0;
  lang::Int minutes = 0;
  lang::Int seconds = 0;
  lang::Int weekday = 4;  // 1970-01-01 was a Thursday
  bool operator==(const CalendarDate&) const = default;

  // Largest distance from the epoch a date can hold: 10^8 days either way.
  static constexpr double kMaxMilliseconds = 8.64e15;

  // The UTC fields of ms since the epoch. The fraction of a millisecond is
  // floored away first (toward the past, before the epoch too). Raises ClientError 2026 for NaN, an infinity or
  // an instant beyond kMaxMilliseconds, which have no calendar date.
  static CalendarDate fromUtcMilliseconds(double ms);
  // The UTC instant of the fields; a day or time beyond its range rolls
  // into the next unit (2021-02-31 is 3 March 2021).
  static double toUtcMilliseconds(lang::Int year, lang::Int month, lang::Int day, lang::Int hours, lang::Int minutes,
                                  lang::Int seconds) noexcept;

  // %Y (the year, not padded), %m, %d, %H, %M, %S (two digits); every
  // other character, other directives included, is copied as it is.
  std::string format(std::string_view pattern) const;
};

}  // namespace vavuzav::common::time
