#pragma once
// Constants of the game calendar.
#include <string_view>

#include "vavuzav/common/time/TimeSpan.hpp"

namespace vavuzav::common::time {

class TimeConstants {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.time.TimeConstants";
  // The daily reset after server-zone midnight (05:00): each game day, and
  // each weekday of the game, starts then. Set by initStatic at start-up.
  static const TimeSpan& RESET_TIME;
  static void initStatic() noexcept;

 private:
  static TimeSpan resetTime_;
};

}  // namespace vavuzav::common::time
