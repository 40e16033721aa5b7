#pragma once
// One-shot millisecond timers of one thread, as the runtime gives them to a
// program: a task runs once, on the thread that owns the timers, no sooner
// than the delay after it was set, and never inside the call that set it.
// `nowMs` is that thread's monotonic time, the base of every delay.
#include <cstdint>
#include <functional>

namespace platform {

class TimerService {
 public:
  using TimerId = std::uint64_t;

  virtual ~TimerService() = default;
  virtual double nowMs() const = 0;
  // Returns an id that `clearTimeout` takes; ids are never 0.
  virtual TimerId setTimeout(double ms, std::function<void()> task) = 0;
  // Cancels a timer that has not run; an unknown or spent id does nothing.
  virtual void clearTimeout(TimerId id) = 0;
};

}  // namespace platform
