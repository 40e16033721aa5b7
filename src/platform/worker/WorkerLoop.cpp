/*
 * Drives a thread in turns: due timers, then pollers, channel notices and posted events. Between
 * turns it sleeps on a shared signal until a wake-up, the next timer or a time bound. An exception
 * from a task goes to the error handler, and the turn goes on.
 */
#include "platform/worker/WorkerLoop.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform::worker {

// Shared with the wake-up functions handed out, so one called after the loop is gone still finds
// it. The flag remembers a raise that comes while nobody waits.
struct WorkerLoop::Signal {
  std::mutex mutex;
  std::condition_variable cv;
  bool woken = false;

  void raise() {
    {
      std::lock_guard lock(mutex);
      woken = true;
    }
    cv.notify_all();
  }
};

namespace {
// Between turns while a poller has work in flight.
constexpr double kBusyWaitMs = 1;
// Between turns with nothing to do (a wake-up or a timer ends it sooner).
constexpr double kIdleWaitMs = 100;
}  // namespace

WorkerLoop::WorkerLoop(std::shared_ptr<const lang::Clock> clock)
    : clock_(std::move(clock)), signal_(std::make_shared<Signal>()) {}

WorkerLoop::~WorkerLoop() {
  // The channels may outlive the loop, so its wake-up is taken out of them.
  for (auto& l : channels_) l.channel->setWakeUp(nullptr);
}

double WorkerLoop::nowMs() const { return clock_->sinceStartMs(); }

// timers_ is ordered by due time, then id, so timers due together run in the order they were set.
// timerDue_ finds the key by id; the two must change together. A negative delay counts as 0.
TimerService::TimerId WorkerLoop::setTimeout(double ms, std::function<void()> task) {
  const TimerId id = nextTimer_++;
  const double due = nowMs() + std::max(0.0, ms);
  timers_.emplace(std::make_pair(due, id), std::move(task));
  timerDue_.emplace(id, due);
  return id;
}

void WorkerLoop::clearTimeout(TimerId id) {
  auto it = timerDue_.find(id);
  if (it == timerDue_.end()) return;
  timers_.erase({it->second, id});
  timerDue_.erase(it);
}

void WorkerLoop::addPoller(Poller poller) { pollers_.push_back(std::move(poller)); }

void WorkerLoop::listen(std::shared_ptr<MessageChannel> channel, std::function<void()> onMessage) {
  channel->setWakeUp(wakeUp());
  channels_.push_back({std::move(channel), std::move(onMessage)});
}

void WorkerLoop::wake() { signal_->raise(); }

std::function<void()> WorkerLoop::wakeUp() const {
  return [signal = signal_] { signal->raise(); };
}

// Without an error handler the exception passes on to the caller of the turn.
bool WorkerLoop::guarded(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (...) {
    if (!onError_) throw;
    onError_(std::current_exception());
    return false;
  }
}

bool WorkerLoop::runOnce() {
  bool ran = false;
  // Timers due at the start of the turn, in the order of their due times;
  // one set meanwhile waits for the next turn.
  const double now = nowMs();
  std::vector<TimerId> due;
  for (const auto& [key, task] : timers_) {
    // The map is sorted: at 100, with timers due at 40, 100 and 130, the first two are taken.
    if (key.first > now) break;
    due.push_back(key.second);
  }
  for (TimerId id : due) {
    auto it = timerDue_.find(id);
    if (it == timerDue_.end()) continue;  // cleared by an earlier timer of this turn
    // Taken out before it runs, so the task may set or clear timers, even its own, without
    // destroying the function being run.
    auto node = timers_.extract({it->second, id});
    timerDue_.erase(it);
    ran = true;
    guarded(node.mapped());
  }
  busy_ = false;
  for (std::size_t i = 0; i < pollers_.size(); ++i) {
    Poller p = pollers_[i];
    // p() stands first so that it runs even when an earlier poller was busy.
    guarded([&] { busy_ = p() || busy_; });
  }
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    auto l = channels_[i];
    for (std::size_t n = l.channel->takeNotices(); n > 0; --n) {
      ran = true;
      guarded(l.onMessage);
    }
  }
  if (!events_->empty()) {
    ran = true;
    // Tasks posted meanwhile, and those behind a task that threw, wait for
    // the next turn.
    guarded([&] { events_->pump(); });
  }
  return ran;
}

// With a limit of 100, a timer due in 30 gives 30, a busy poller 1 and a queued event 0.
double WorkerLoop::sleepBound(double maxWaitMs) const {
  double bound = maxWaitMs;
  if (busy_) bound = std::min(bound, kBusyWaitMs);
  if (!events_->empty()) bound = 0;
  if (!timers_.empty()) bound = std::min(bound, std::max(0.0, timers_.begin()->first.first - nowMs()));
  return std::max(0.0, bound);
}

void WorkerLoop::waitForWork(double maxWaitMs) {
  const double bound = sleepBound(maxWaitMs);
  std::unique_lock lock(signal_->mutex);
  if (bound > 0) {
    // The flag is tested before sleeping, so a raise made since the last wait ends this one at
    // once.
    signal_->cv.wait_for(lock, std::chrono::duration<double, std::milli>(bound), [&] { return signal_->woken; });
  }
  signal_->woken = false;
}

void WorkerLoop::run(std::stop_token stop) {
  // Ends a sleep when a stop is requested, instead of letting the idle wait run out.
  std::stop_callback onStop(stop, [this] { wake(); });
  while (!stop.stop_requested()) {
    runOnce();
    if (stop.stop_requested()) break;
    waitForWork(kIdleWaitMs);
  }
}

// The timeout is measured on the steady clock, not on clock_. With 0 it runs no turn and only
// reports whether done() already holds.
bool WorkerLoop::runUntil(const std::function<bool()>& done, double timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  auto elapsedMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  while (!done()) {
    const double left = timeoutMs - elapsedMs();
    if (left <= 0) return false;
    runOnce();
    if (done()) return true;
    waitForWork(std::min(left, kIdleWaitMs));
  }
  return true;
}

}  // namespace platform::worker
