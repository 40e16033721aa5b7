#pragma once
// How game rules ask for the server-synchronised time; the facade over the
// game state implements it.
#include "lang/Option.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::time {

class AppTimeProvider {
 public:
  virtual ~AppTimeProvider() = default;
  // The current application time; the facade raises ClientError 2025 while
  // it has no time yet.
  virtual AppTime getTime() = 0;
  // The current application time, or none while no time is known.
  virtual lang::Option<AppTime> getOptionTime() = 0;
  // Milliseconds since the last time received from the server; NaN while no
  // time is known.
  virtual double getElapsedTime() = 0;

 protected:
  AppTimeProvider() = default;
  AppTimeProvider(const AppTimeProvider&) = default;
  AppTimeProvider& operator=(const AppTimeProvider&) = default;
};

}  // namespace vavuzav::common::time
