#pragma once
// The server clock as the activity section sees it.
namespace vavuzav::context::clock {

class ClockForActivity {
 public:
  virtual ~ClockForActivity() = default;
  virtual void verifyTime() = 0;
  virtual void setStatusServerTimeVerifying() = 0;
  virtual void adjustTime() = 0;
};

}  // namespace vavuzav::context::clock
