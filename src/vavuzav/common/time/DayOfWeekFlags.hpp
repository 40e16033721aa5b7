#pragma once
// Open weekdays as master data gives them (the open days of a day-of-week
// event, for instance).
#include <string_view>

namespace vavuzav::common::time {

struct DayOfWeekFlags {
  static constexpr std::string_view kTypeName = "vavuzav.common.time.DayOfWeekFlags";
  bool sunday = false;
  bool monday = false;
  bool tuesday = false;
  bool wednesday = false;
  bool thursday = false;
  bool friday = false;
  bool saturday = false;
  bool operator==(const DayOfWeekFlags&) const = default;
};

}  // namespace vavuzav::common::time
