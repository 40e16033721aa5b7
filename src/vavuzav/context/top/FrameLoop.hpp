#pragma once
// The frame loop of the top object: advances the logic in fixed steps of
// 1/60 s scaled by the speed rate r, from the millisecond timer.
//
// Pending steps (restFrame) grow by the elapsed time of every active frame
// and are clamped to [-A*r, 1 + A*r] with A = max(1, 6r), so a stall costs
// at most 1 + A*r steps (7 at r = 1). A frame takes the tolerant floor of
// the pending value, capped at B = max(1, 3r) steps, and stops early once
// more than 1000/36 ms of the frame were spent; the rest stays pending.
// The first active frame, and the first after resetRestFrame, take exactly
// one step whatever time has passed.
//
// The frame's calls, the view's among the record/replay phases and the
// logic steps, run in the one order vavuzav::view::ViewFrame gives: this
// loop supplies the step count, the phases and the other sections to it.
// After the frame, active or not, the user-operation check runs.
//
// The loop catches nothing: an error leaves the frame where it was raised.
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/top/FrameLoopHost.hpp"
#include "vavuzav/view/ViewFrame.hpp"

namespace vavuzav::context::top {

class FrameLoop {
 public:
  // More than this many milliseconds spent stepping ends the frame's steps.
  static constexpr double kStepBudgetMs = 1000.0 / 36.0;

  explicit FrameLoop(FrameLoopHost& host);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // One displayed frame.
  void frame();
  // The next active frame drops the backlog and takes exactly one step.
  void resetRestFrame() noexcept { resetRestFlag_ = true; }

  // Handlers run after every logic update, in the order added.
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& logicUpdateDispatcher() noexcept {
    return logicUpdateDispatcher_;
  }

  double restFrame() const noexcept { return restFrame_; }
  double lastTime() const noexcept { return lastTime_; }

 private:
  // Reads the timer and the rate, accrues and clamps the pending steps,
  // and gives the number of steps this frame takes.
  lang::Int stepsDue();

  FrameLoopHost& host_;
  double restFrame_ = 0;
  double lastTime_ = 0;
  bool resetRestFlag_ = true;
  // The timer at the start of the current frame's stepping; whether the
  // current frame is active.
  double frameStart_ = 0;
  bool activeFrame_ = false;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> logicUpdateDispatcher_;
  // Made once: a frame allocates nothing for them.
  view::ViewFrameHooks hooks_;
};

}  // namespace vavuzav::context::top
