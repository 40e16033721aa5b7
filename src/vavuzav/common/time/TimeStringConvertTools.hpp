#pragma once
// The player's "so long ago" text between two instants.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/tools/UiStringProvider.hpp"

namespace vavuzav::common::time {

struct TimeStringConvertTools {
  static constexpr lang::Int ONE_YEAR_HAS_DAYS = 365;

  // Days when at least one day has passed, else hours when at least one
  // hour has, else minutes (at least 1); a negative difference gives one
  // minute.
  static std::string convertToElapsedTimeString(AppTime from, AppTime to, tools::UiStringProvider& strings);
};

}  // namespace vavuzav::common::time
