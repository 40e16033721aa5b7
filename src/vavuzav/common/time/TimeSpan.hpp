#pragma once
// A duration in milliseconds, never negative (a negative or NaN amount
// becomes 0). Serialized as a plain number.
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"

namespace vavuzav::common::time {

class TimeSpan {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.time.TimeSpan";

  constexpr TimeSpan() = default;
  static constexpr TimeSpan make(double ms) noexcept { return TimeSpan(ms > 0 ? ms : 0.0); }
  static constexpr TimeSpan seconds(double n) noexcept { return make(n * 1000); }
  static constexpr TimeSpan minutes(double n) noexcept { return make(n * 60000); }
  static constexpr TimeSpan hours(double n) noexcept { return make(n * 3600000); }
  static constexpr TimeSpan days(double n) noexcept { return make(n * 86400000); }
  // Milliseconds since the epoch of that date and time in the device's time
  // zone (month counted from 0; out-of-range fields roll over), at least 0.
  static TimeSpan create(lang::Int year, lang::Int month, lang::Int day, lang::Int hours, lang::Int minutes,
                         lang::Int seconds);

  constexpr double ms() const noexcept { return ms_; }
  // The serialized value (the registry reads and writes it unclamped).
  auto tie() const { return std::tie(ms_); }
  // The text form: the milliseconds as a number's text.
  std::string toString() const { return lang::numberToText(ms_); }

  // Whole days, hours and minutes in total (tolerant floor), not reduced.
  static lang::Int getDays(TimeSpan span) noexcept;
  static lang::Int getHours(TimeSpan span) noexcept;
  static lang::Int getMinutes(TimeSpan span) noexcept;
  // The whole milliseconds (held as a 32-bit integer) divided by 1000, so
  // 1500 ms gives 1.5; serves spans below 2^31 ms.
  static double getSeconds(TimeSpan span) noexcept;

  // n in decimal, "0" in front when n < 10.
  static std::string fixDigitTwo(lang::Int n);
  // hours:minutes, hours in total; 1 h 2 min gives 01:02 (1:02 unpadded).
  static std::string formatToHHMM(TimeSpan span, bool padHours = true);
  // hours:minutes:seconds, hours in total.
  static std::string formatToHHMMSS(TimeSpan span);
  // minutes:seconds.hundredths, minutes in total: 62:03.45.
  static std::string formatToMMSSFF(TimeSpan span);

  struct SeparatedMMSSFF {
    std::string minutes;
    std::string seconds;
    std::string centiseconds;
    bool operator==(const SeparatedMMSSFF&) const = default;
  };
  static SeparatedMMSSFF formatToSeparatedMMSSFF(TimeSpan span);

  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  explicit constexpr TimeSpan(double ms) noexcept : ms_(ms) {}
  double ms_ = 0;
};

}  // namespace vavuzav::common::time
