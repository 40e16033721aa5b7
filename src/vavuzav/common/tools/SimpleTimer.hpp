#pragma once
// A one-shot call on application time: the call is made at the first
// update at or after its time and repeated on every later update until it
// reports done (returns true).
#include <functional>

#include "lang/Option.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::tools {

class SimpleTimer {
 public:
  SimpleTimer() = default;
  // Replaces any pending call.
  void delay(std::function<bool()> f, time::AppTime now, double milliseconds);
  void update(time::AppTime now);
  const lang::Option<time::AppTime>& executeAt() const noexcept { return executeAt_; }

 private:
  std::function<bool()> func_;
  lang::Option<time::AppTime> executeAt_;
};

}  // namespace vavuzav::common::tools
