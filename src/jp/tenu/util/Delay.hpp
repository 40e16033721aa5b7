#pragma once
// The frame scheduler: every deferral of the client goes through it. It
// counts steps, one per displayed frame, taken on the frame-exit event (the
// boot registers Delay::step() as a frame-exit listener of the runtime, so
// it runs after the frame-enter work), and runs a deferred function a given
// number of steps later:
//
//   auto entry = Delay::delay([this] { retry(); }, frames);  // frames + 1 steps on
//   entry->stop();                                            // never runs
//
// delay(f, 0) booked from frame-enter work runs at the end of the same
// displayed frame; booked from inside a step it runs at the next frame's step.
// Entries due at one step run in the order they stand in the list: booked
// order, with entries booked during a step standing before the not-yet-due
// entries the step reaches after the booking. Process-wide; it outlives soft
// restarts of the client. Single-threaded.
#include <cstddef>
#include <functional>
#include <memory>

#include "lang/Int.hpp"

namespace jp::tenu::util {

class Delay {
  struct Key {};

 public:
  Delay(Key, std::function<void()> func, lang::Int frame) : func_(std::move(func)), frame_(frame) {}
  Delay(const Delay&) = delete;
  Delay& operator=(const Delay&) = delete;

  // Books `func` to run at step currentFrame() + frames + 1; frames is zero
  // or more.
  static std::shared_ptr<Delay> delay(std::function<void()> func, lang::Int frames);
  // The frame-exit step. A function that throws ends the step there and the
  // error passes on; it has run, and every entry the step had not reached
  // stays booked once (one that was due runs at the next step).
  static void step();
  // Steps taken so far.
  static lang::Int currentFrame();
  // Entries waiting for their step.
  static std::size_t pendingCount();
  // Drops every entry and counts from 0 again. For tests only.
  static void resetForTesting();

  // Keeps the entry from ever running and takes it out of the list.
  void stop();
  bool stopped() const noexcept { return stopped_; }
  // The step at which the entry runs.
  lang::Int frame() const noexcept { return frame_; }

 private:
  std::function<void()> func_;
  lang::Int frame_;
  bool stopped_ = false;
};

}  // namespace jp::tenu::util
