/*
 * Answers whether one weekday is open in a set of flags, and whether the whole week is.
 * DayOfWeekTools builds its schedule checks on both.
 */
#pragma once
#include "vavuzav/common/time/DayOfWeek.hpp"
#include "vavuzav/common/time/DayOfWeekFlags.hpp"

namespace vavuzav::common::time {

struct DayOfWeekFlagsTools {
  static bool contains(const DayOfWeekFlags& f, DayOfWeek day) noexcept {
    switch (day) {
      case DayOfWeek::Sunday:
        return f.sunday;
      case DayOfWeek::Monday:
        return f.monday;
      case DayOfWeek::Tuesday:
        return f.tuesday;
      case DayOfWeek::Wednesday:
        return f.wednesday;
      case DayOfWeek::Thursday:
        return f.thursday;
      case DayOfWeek::Friday:
        return f.friday;
      case DayOfWeek::Saturday:
        return f.saturday;
    }
    // Reached only for a value that names no weekday, such as a cast integer above 6; it counts as
    // closed.
    return false;
  }
  static bool every(const DayOfWeekFlags& f) noexcept {
    return f.sunday && f.monday && f.tuesday && f.wednesday && f.thursday && f.friday && f.saturday;
  }
};

}  // namespace vavuzav::common::time
