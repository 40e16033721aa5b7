#pragma once
// The one injected platform clock. Everything that reads the wall clock or
// the time since start goes through a Clock, so tests and the headless
// client can run on virtual time.
#include <cstdint>

namespace lang {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the Unix epoch.
  virtual double nowMs() const = 0;
  // Milliseconds since the program started (monotonic).
  virtual double sinceStartMs() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double nowMs() const override;
  double sinceStartMs() const override;

 private:
  std::int64_t startNs_;
};

// Time moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double epochMs = 0, double sinceStartMs = 0) : now_(epochMs), since_(sinceStartMs) {}
  double nowMs() const override { return now_; }
  double sinceStartMs() const override { return since_; }
  void advance(double ms) {
    now_ += ms;
    since_ += ms;
  }
  void setNow(double epochMs) { now_ = epochMs; }

 private:
  double now_;
  double since_;
};

}  // namespace lang
