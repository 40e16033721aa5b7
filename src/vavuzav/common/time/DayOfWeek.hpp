/*
 * Defines the weekday enum and its names for lang::EnumInfo. DayOfWeekHelper casts between these
 * values and 0 to 6, and kConstructors lists the names in the same order, so neither list may be
 * reordered alone.
 */
#pragma once
// The weekdays, numbered as the calendar numbers them (0 = Sunday).
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::common::time {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace vavuzav::common::time

template <>
struct lang::EnumInfo<vavuzav::common::time::DayOfWeek> {
  static constexpr std::string_view kTypeName = "vavuzav.common.time.DayOfWeek";
  static constexpr std::array<std::string_view, 7> kConstructors{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                 "Thursday", "Friday", "Saturday"};
};
