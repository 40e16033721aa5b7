#pragma once
// The server clock as the root logic sees it.
#include <string_view>

#include "vavuzav/context/clock/ComplexTime.hpp"

namespace vavuzav::context::clock {

class ClockForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.ClockForLogic";
  virtual ~ClockForLogic() = default;
  // Once per logic step, with the running time the logic status holds: it
  // is advanced by one step in place.
  virtual void update(ComplexTime& time) = 0;
  // Swallows the next reported date change.
  virtual void skipChangingDateNext() = 0;
  virtual void reset() = 0;
};

}  // namespace vavuzav::context::clock
