#pragma once
// The runtime's millisecond timer as a clock, for what measures durations
// (the logic asset container's loading batches). The runtime gives the top
// object no wall time, so both readings are the timer's.
#include <functional>
#include <utility>

#include "lang/Clock.hpp"

namespace vavuzav::context::top {

class TimerClock final : public lang::Clock {
 public:
  explicit TimerClock(std::function<double()> timerMs) : timerMs_(std::move(timerMs)) {}
  double nowMs() const override { return sinceStartMs(); }
  double sinceStartMs() const override { return timerMs_ ? timerMs_() : 0; }

 private:
  std::function<double()> timerMs_;
};

}  // namespace vavuzav::context::top
