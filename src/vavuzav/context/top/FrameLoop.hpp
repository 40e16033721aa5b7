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
// The loop catches nothing: an error leaves the frame where it was raised.
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/top/FrameLoopHost.hpp"

namespace vavuzav::context::top {

class FrameLoop {
 public:
  // More than this many milliseconds spent stepping ends the frame's steps.
  static constexpr double kStepBudgetMs = 1000.0 / 36.0;

  explicit FrameLoop(FrameLoopHost& host) : host_(host) {}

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
  lang::Int stepCount(double rate) const;
  lang::Int runSteps(lang::Int steps, double start);

  FrameLoopHost& host_;
  double restFrame_ = 0;
  double lastTime_ = 0;
  bool resetRestFlag_ = true;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> logicUpdateDispatcher_;
};

}  // namespace vavuzav::context::top
