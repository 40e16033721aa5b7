#pragma once
// The device's own time zone, for the few texts and values that follow it
// (log stamps, the zone offset a report carries, dates built from local
// fields). The game calendar never uses it: it runs in the server zone.
// The zone comes from the C library (the TZ setting); no clock is read.
#include "lang/Int.hpp"
#include "vavuzav/common/time/CalendarDate.hpp"

namespace vavuzav::common::time {

struct DeviceTimeZone {
  // The local calendar fields of an instant; raises ClientError 2026 where
  // the instant has no date.
  static CalendarDate fields(double ms);
  // The instant of local fields (month counted from 0; fields beyond their
  // range roll over).
  static double toMilliseconds(lang::Int year, lang::Int month, lang::Int day, lang::Int hours, lang::Int minutes,
                               lang::Int seconds) noexcept;
  // Hours east of UTC in force at the instant (may have a fraction).
  static double offsetHoursAt(double ms) noexcept;
};

}  // namespace vavuzav::common::time
