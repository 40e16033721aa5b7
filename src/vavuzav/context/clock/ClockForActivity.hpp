#pragma once
// The server clock as the activity section sees it.
#include <string_view>

namespace vavuzav::context::clock {

class ClockForActivity {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.ClockForActivity";
  virtual ~ClockForActivity() = default;
  virtual void verifyTime() = 0;
  virtual void setStatusServerTimeVerifying() = 0;
  virtual void adjustTime() = 0;
};

}  // namespace vavuzav::context::clock
