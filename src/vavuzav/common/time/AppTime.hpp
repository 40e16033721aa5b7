#pragma once
// An instant of the game logic: milliseconds since 1970-01-01 00:00 UTC,
// possibly with a fraction (the application clock advances 1000/60 ms per
// logic step), never NaN. Serialized as a plain number.
//
// The game calendar runs in a fixed server zone 8 hours east of UTC
// without daylight saving; its fields are the UTC fields of the instant
// plus JAPAN_STANDARD_OFFSET_MILLISECONDS.
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Clock.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/time/CalendarDate.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"

namespace vavuzav::common::time {

struct JapanStandardTimeString;

class AppTime {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.time.AppTime";

  // The server zone's offset east of UTC; set by initStatic at start-up.
  static const TimeSpan& JAPAN_STANDARD_OFFSET_MILLISECONDS;
  static void initStatic() noexcept;

  constexpr AppTime() = default;
  // Raises ClientError 2026 "值必须为非NaN" for NaN.
  static AppTime make(double ms);
  static constexpr double getTime(AppTime t) noexcept { return t.ms_; }
  constexpr double ms() const noexcept { return ms_; }
  // Raises ClientError 2026 when ms is NaN.
  static void assertNaN(double ms);
  // The device clock's time; not synchronised with the server (that time
  // comes from an AppTimeProvider).
  static AppTime now(const lang::Clock& clock);
  // Cut down to whole seconds with the tolerant floor.
  static AppTime toSecondsAccuracy(AppTime t);

  static CalendarDate toJapanStandardDate(AppTime t);
  static JapanStandardTimeString toJapanStandardTimeString(AppTime t);
  static std::string toJapanStandardYearMonthDay(AppTime t);
  static std::string japanStandardFormat(AppTime t, std::string_view pattern);

  // The milliseconds as lang::numberToText writes them (the text form of
  // every numeric value type).
  std::string toString() const;

  friend constexpr auto operator<=>(AppTime, AppTime) = default;
  // The serialized value (the registry reads and writes it unchecked).
  auto tie() const { return std::tie(ms_); }

 private:
  explicit constexpr AppTime(double ms) noexcept : ms_(ms) {}
  static TimeSpan offset_;
  double ms_ = 0;
};

// Instants some server records carry in seconds since the epoch.
struct UnixTime {
  static constexpr std::string_view kTypeName = "vavuzav.common.time.UnixTime";
  double seconds = 0;
  AppTime toAppTime() const { return AppTime::make(seconds * 1000); }
  bool operator==(const UnixTime&) const = default;
  auto tie() const { return std::tie(seconds); }
  std::string toString() const { return lang::show(seconds); }
};

}  // namespace vavuzav::common::time
