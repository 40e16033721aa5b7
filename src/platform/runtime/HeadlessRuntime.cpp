/*
 * Steps the clock and runs the callbacks of each frame. On virtual time virtual_ points into the
 * clock that clock_ owns; its being null is what marks real time for the other methods. setTimeout
 * stores tasks with their due times, and fireDueTimers takes them out in the first frame whose
 * clock has reached them. The frame's callbacks go through guarded, which hands an exception to
 * the error listeners so that the frame can carry on.
 */
#include "platform/runtime/HeadlessRuntime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform::runtime {

HeadlessRuntime::HeadlessRuntime(Options options) : width_(options.stageWidth), height_(options.stageHeight) {
  if (options.realtime) {
    clock_ = std::make_unique<lang::SystemClock>();
  } else {
    auto v = std::make_unique<lang::VirtualClock>();
    // Taken before the move, which leaves v empty.
    virtual_ = v.get();
    clock_ = std::move(v);
  }
}

double HeadlessRuntime::timerMs() const { return std::floor(clock_->sinceStartMs()); }

void HeadlessRuntime::setTimeout(double ms, std::function<void()> task) {
  // A negative delay counts as 0. The order number settles ties, so tasks due at the same moment
  // run in the order they were set.
  timeouts_.push_back({clock_->sinceStartMs() + std::max(0.0, ms), nextTimeout_++, std::move(task)});
}

void HeadlessRuntime::spend(double ms) {
  if (virtual_ != nullptr && ms > 0) virtual_->advance(ms);
}

std::uint64_t HeadlessRuntime::addUncaughtErrorListener(ErrorListener listener) {
  const auto id = nextErrorListener_++;
  errorListeners_.emplace(id, std::move(listener));
  return id;
}

void HeadlessRuntime::guarded(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    if (errorListeners_.empty()) throw;
    const auto error = std::current_exception();
    // A copy: a listener may remove itself.
    const auto listeners = errorListeners_;
    for (const auto& [id, listener] : listeners) listener(error);
  }
}

void HeadlessRuntime::fireDueTimers() {
  const double now = clock_->sinceStartMs();
  std::vector<Timeout> due;
  // Due tasks leave timeouts_ before the first one runs, so a task may call setTimeout without
  // disturbing the loop below. What it sets waits for a later frame, even with a delay of 0.
  auto it = std::stable_partition(timeouts_.begin(), timeouts_.end(), [now](const Timeout& t) { return t.dueMs > now; });
  std::move(it, timeouts_.end(), std::back_inserter(due));
  timeouts_.erase(it, timeouts_.end());
  std::sort(due.begin(), due.end(),
            [](const Timeout& a, const Timeout& b) { return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order; });
  for (const auto& t : due) guarded(t.task);
}

void HeadlessRuntime::runFrame() {
  if (virtual_ != nullptr) {
    // Frame slots at exact multiples of 1/60 s; a frame that overran its
    // slot moves the next one on.
    nextSlotMs_ = std::max(nextSlotMs_ + kFrameMs, virtual_->sinceStartMs());
    // Advances by nothing after an overrun: if the frame at 16.67 ms spends 40 ms, the clock
    // stands at 56.67, past the slot at 33.33, and the next frame starts there.
    virtual_->advance(nextSlotMs_ - virtual_->sinceStartMs());
  } else {
    nextSlotMs_ = std::max(nextSlotMs_ + kFrameMs, clock_->sinceStartMs());
    const double wait = nextSlotMs_ - clock_->sinceStartMs();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
  }
  ++frames_;
  fireDueTimers();
  guarded([this] { root_->dispatchEnterFrame(); });
  for (std::size_t i = 0; i < exitListeners_.size(); ++i) guarded(exitListeners_[i]);
  guarded([this] { events_.pump(); });
}

void HeadlessRuntime::runFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) runFrame();
}

}  // namespace platform::runtime
