#pragma once
// What the clock asks of the root logic.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::clock {

class LogicForClock {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.LogicForClock";
  static constexpr lang::Int kNotNow = 1;
  static constexpr lang::Int kReportNow = 2;
  static constexpr lang::Int kStoreForScene = 3;

  virtual ~LogicForClock() = default;
  // 1: a date change may not be handled now; 2: it is reported at once; 3:
  // the logic stores it for the current scene to report later.
  virtual lang::Int getChangingDateAvailability() = 0;
};

}  // namespace vavuzav::context::clock
