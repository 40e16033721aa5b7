#pragma once
// The application runtime of this machine: no GPU, no phone. It gives what
// the client expects of a phone runtime:
// - a stage of logical pixels (1080x1920 unless told otherwise) with one
//   display root whose frame-enter event it raises once per frame;
// - the millisecond timer (whole milliseconds since start) and one-shot
//   millisecond timers;
// - the uncaught-error event: an exception escaping anything the runtime
//   calls goes to its listeners (none listening: it propagates);
// - the frame driver at 60 Hz, on virtual time (as fast as it can; the
//   default) or in real time (each frame waits for its slot).
//
// One frame: time moves to the frame's slot, due one-shot timers fire,
// the frame-enter event runs, then the frame-exit listeners (the frame
// scheduler's step), then the posted completions are pumped.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/EventQueue.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "platform/display/DisplayContainer.hpp"

namespace platform::runtime {

class HeadlessRuntime {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;
  using ErrorListener = std::function<void(std::exception_ptr)>;

  struct Options {
    bool realtime = false;
    int stageWidth = 1080;
    int stageHeight = 1920;
  };

  explicit HeadlessRuntime(Options options);
  HeadlessRuntime() : HeadlessRuntime(Options{}) {}
  HeadlessRuntime(const HeadlessRuntime&) = delete;
  HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

  // --- The stage.
  const std::shared_ptr<display::HeadlessDisplayContainer>& root() const noexcept { return root_; }
  int stageWidth() const noexcept { return width_; }
  int stageHeight() const noexcept { return height_; }
  // A stage that is not laid out yet reports 0 (tests of the boot wait).
  void setStageSize(int width, int height) noexcept {
    width_ = width;
    height_ = height;
  }

  // --- Time.
  const lang::Clock& clock() const noexcept { return *clock_; }
  // Whole milliseconds since start.
  double timerMs() const;
  // Calls `task` once, in the first frame at or after `ms` from now.
  void setTimeout(double ms, std::function<void()> task);
  // Moves virtual time on (inside a frame: what a slow frame costs). Real
  // time cannot be moved; there it does nothing.
  void spend(double ms);

  // --- Events.
  EventQueue& events() noexcept { return events_; }
  void addFrameExitListener(std::function<void()> listener) { exitListeners_.push_back(std::move(listener)); }
  // The uncaught-error event; the id removes the listener.
  std::uint64_t addUncaughtErrorListener(ErrorListener listener);
  void removeUncaughtErrorListener(std::uint64_t id) { errorListeners_.erase(id); }
  std::size_t uncaughtErrorListenerCount() const noexcept { return errorListeners_.size(); }
  // Runs one callback of the runtime (or an input its host gives, as the
  // platform's input events are given), routing what escapes it to the
  // uncaught-error event; with no listener it escapes.
  void guarded(const std::function<void()>& f);

  // --- The application object's events (activation, invocations, exit).
  HeadlessApplicationEvents& application() noexcept { return application_; }

  // --- The frame driver.
  void runFrame();
  void runFrames(std::int64_t frames);
  std::int64_t frameCount() const noexcept { return frames_; }
  bool realtime() const noexcept { return virtual_ == nullptr; }

 private:
  struct Timeout {
    double dueMs;
    std::uint64_t order;
    std::function<void()> task;
  };
  void fireDueTimers();

  std::unique_ptr<lang::Clock> clock_;
  lang::VirtualClock* virtual_ = nullptr;
  std::shared_ptr<display::HeadlessDisplayContainer> root_ = std::make_shared<display::HeadlessDisplayContainer>();
  int width_;
  int height_;
  EventQueue events_;
  HeadlessApplicationEvents application_;
  std::vector<std::function<void()>> exitListeners_;
  std::map<std::uint64_t, ErrorListener> errorListeners_;
  std::uint64_t nextErrorListener_ = 1;
  std::vector<Timeout> timeouts_;
  std::uint64_t nextTimeout_ = 0;
  std::int64_t frames_ = 0;
  double nextSlotMs_ = 0;
};

}  // namespace platform::runtime
