#pragma once
// The server clock as the developer operation logic sees it.
#include <string_view>

namespace vavuzav::context::clock {

class ClockForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.ClockForOperationLogic";
  virtual ~ClockForOperationLogic() = default;
  virtual void skipChangingDateNext() = 0;
  // A date change of two equal device-clock times, reported at the next
  // logic step that allows it.
  virtual void forceChangeDate() = 0;
};

}  // namespace vavuzav::context::clock
