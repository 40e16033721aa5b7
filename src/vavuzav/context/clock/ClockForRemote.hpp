#pragma once
// The server clock as the server client sees it.
namespace vavuzav::context::clock {

class ClockForRemote {
 public:
  virtual ~ClockForRemote() = default;
  // The server time of one successful response, in seconds since the epoch.
  virtual void applyServerTime(double seconds) = 0;
};

}  // namespace vavuzav::context::clock
