#pragma once
// The event loop of one thread, as a background worker runs it: its own
// queue of completions (file streams post there), one-shot timers, pollers
// (an HTTP transport polled every turn) and the notices of the message
// channels it listens to, all run in turns on the thread that runs the
// loop. Only `wake` may be called from another thread.
//
// A failure escaping a task goes to the error handler, and the loop goes on
// with the next task; without a handler it propagates out of the turn.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/TimerService.hpp"
#include "platform/worker/MessageChannel.hpp"

namespace platform::worker {

class WorkerLoop final : public TimerService {
 public:
  using ErrorHandler = std::function<void(std::exception_ptr)>;
  // A poller answers whether it has work in flight (then the loop does not
  // sleep long between turns).
  using Poller = std::function<bool()>;

  explicit WorkerLoop(std::shared_ptr<const lang::Clock> clock = std::make_shared<lang::SystemClock>());
  ~WorkerLoop() override;
  WorkerLoop(const WorkerLoop&) = delete;
  WorkerLoop& operator=(const WorkerLoop&) = delete;

  const std::shared_ptr<EventQueue>& events() const noexcept { return events_; }
  const lang::Clock& clock() const noexcept { return *clock_; }

  // Since the loop's clock started.
  double nowMs() const override;
  TimerId setTimeout(double ms, std::function<void()> task) override;
  void clearTimeout(TimerId id) override;
  std::size_t pendingTimers() const noexcept { return timers_.size(); }

  void addPoller(Poller poller);
  // `onMessage` runs once for every message sent on the channel.
  void listen(std::shared_ptr<MessageChannel> channel, std::function<void()> onMessage);
  void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  // Any thread: ends the wait of the current or the next turn.
  void wake();
  // A wake-up that stays valid after the loop is gone (for channels).
  std::function<void()> wakeUp() const;

  // One turn: due timers, pollers, channel notices, then the queued tasks.
  // Returns whether anything ran.
  bool runOnce();
  // Waits in real time until woken, the next timer is due, or maxWaitMs.
  void waitForWork(double maxWaitMs);
  // Turns until a stop is requested.
  void run(std::stop_token stop);
  // Turns until `done` holds or timeoutMs of real time passed; whether it holds.
  bool runUntil(const std::function<bool()>& done, double timeoutMs);

  struct Signal;

 private:
  bool guarded(const std::function<void()>& f);
  double sleepBound(double maxWaitMs) const;

  std::shared_ptr<const lang::Clock> clock_;
  std::shared_ptr<EventQueue> events_ = std::make_shared<EventQueue>();
  std::shared_ptr<Signal> signal_;
  std::map<std::pair<double, TimerId>, std::function<void()>> timers_;
  std::unordered_map<TimerId, double> timerDue_;
  TimerId nextTimer_ = 1;
  std::vector<Poller> pollers_;
  bool busy_ = false;
  struct Listening {
    std::shared_ptr<MessageChannel> channel;
    std::function<void()> onMessage;
  };
  std::vector<Listening> channels_;
  ErrorHandler onError_;
};

}  // namespace platform::worker
