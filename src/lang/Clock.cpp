/*
 * Takes wall time from the system clock and elapsed time from the steady one, which clock
 * adjustments cannot move.
 */
#include "lang/Clock.hpp"

#include <chrono>

namespace lang {

namespace {
std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

double SystemClock::nowMs() const {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
}

// Counts from this object's construction and keeps the fraction: 1,500,000 ns gives 1.5.
double SystemClock::sinceStartMs() const { return static_cast<double>(steadyNs() - startNs_) / 1e6; }

}  // namespace lang
