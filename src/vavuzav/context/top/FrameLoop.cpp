/*
 * Wires the host's calls into hooks once, then lets ViewFrame drive them each frame. The hook that
 * asks for the step count also marks the frame active, and the backlog is settled only after the
 * run returns.
 */
#include "vavuzav/context/top/FrameLoop.hpp"

#include <algorithm>

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::context::top {

FrameLoop::FrameLoop(FrameLoopHost& host) : host_(host) {
  hooks_.isActive = [this] { return host_.isApplicationActive(); };
  hooks_.sectionsFrameWork = [this] { host_.perFrameUpdates(); };
  hooks_.stepsDue = [this] { return stepsDue(); };
  hooks_.beginFurtherStep = [this] {
    host_.startOutFramePhase();
    host_.hookAsyncUpdate();
  };
  hooks_.endPhaseAndUpdateLog = [this] {
    host_.endPhase();
    host_.reproduceUpdate();
  };
  hooks_.canProgress = [this] { return host_.checkCanProgress(); };
  hooks_.startInFramePhase = [this] { host_.startInFramePhase(); };
  hooks_.endPhase = [this] { host_.endPhase(); };
  hooks_.logicUpdate = [this] {
    host_.logicUpdate();
    logicUpdateDispatcher_.execute();
  };
  hooks_.stepTimeSpent = [this] { return host_.timerMs() - frameStart_ > kStepBudgetMs; };
  hooks_.startOutFramePhase = [this] { host_.startOutFramePhase(); };
  hooks_.soundUpdate = [this] { host_.soundUpdate(); };
}

lang::Int FrameLoop::stepsDue() {
  activeFrame_ = true;
  frameStart_ = host_.timerMs();
  const double rate = host_.speedRate();
  if (resetRestFlag_) {
    resetRestFlag_ = false;
    restFrame_ = 1;
  } else {
    // Elapsed milliseconds become sixtieths of a second: 50 ms at rate 1 adds 3 steps, at rate 2
    // adds 6.
    restFrame_ += (frameStart_ - lastTime_) / 1000 * 60 * rate;
  }
  const double a = std::max(1.0, 6 * rate);
  const double lower = -a * rate;
  const double upper = 1 + a * rate;
  if (restFrame_ <= lower) restFrame_ = lower;
  if (restFrame_ >= upper) restFrame_ = upper;

  // At rate 1 a backlog of 5 gives 3 steps now and leaves 2 pending; at rate 0.2 the cap stays at
  // 1, so slow rates can still step.
  const double cap = std::max(1.0, 3 * rate);
  double usable = restFrame_;
  if (usable <= 0) usable = 0;
  if (usable >= cap) usable = cap;
  return common::math::tolerantFloor(usable);
}

void FrameLoop::frame() {
  activeFrame_ = false;
  const lang::Int steps = view::ViewFrame::run(host_.view(), hooks_);
  if (activeFrame_) {
    // Only the steps reported by the run are paid off, and the time base is the frame's start, so
    // time spent stepping counts towards the next frame.
    restFrame_ -= steps;
    lastTime_ = frameStart_;
    host_.countSteps(steps);
  }
  host_.checkUserOperations(host_.isApplicationActive());
}

}  // namespace vavuzav::context::top
