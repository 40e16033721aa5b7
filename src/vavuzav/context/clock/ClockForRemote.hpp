#pragma once
// The server clock as the server client sees it.
#include <string_view>

namespace vavuzav::context::clock {

class ClockForRemote {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.ClockForRemote";
  virtual ~ClockForRemote() = default;
  // The server time of one successful response, in seconds since the epoch.
  virtual void applyServerTime(double seconds) = 0;
};

}  // namespace vavuzav::context::clock
