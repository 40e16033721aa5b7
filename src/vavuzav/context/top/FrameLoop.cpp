#include "vavuzav/context/top/FrameLoop.hpp"

#include <algorithm>

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::context::top {

namespace {

double stepsPerFrameCap(double rate) { return std::max(1.0, 3 * rate); }

}  // namespace

lang::Int FrameLoop::stepCount(double rate) const {
  const double cap = stepsPerFrameCap(rate);
  double usable = restFrame_;
  if (usable <= 0) usable = 0;
  if (usable >= cap) usable = cap;
  return common::math::tolerantFloor(usable);
}

lang::Int FrameLoop::runSteps(lang::Int steps, double start) {
  for (lang::Int i = 0; i < steps; ++i) {
    if (i != 0) {
      host_.startOutFramePhase();
      host_.hookAsyncUpdate();
    }
    host_.endPhase();
    host_.reproduceUpdate();
    if (host_.checkCanProgress()) {
      host_.startInFramePhase();
      host_.viewEarlyUpdate();
      host_.endPhase();
      host_.logicUpdate();
      logicUpdateDispatcher_.execute();
    }
    if (host_.timerMs() - start > kStepBudgetMs) return i + 1;
  }
  return steps;
}

void FrameLoop::frame() {
  if (host_.isApplicationActive()) {
    host_.perFrameUpdates();
    const double now = host_.timerMs();
    const double rate = host_.speedRate();
    if (resetRestFlag_) {
      resetRestFlag_ = false;
      restFrame_ = 1;
    } else {
      restFrame_ += (now - lastTime_) / 1000 * 60 * rate;
    }
    const double a = std::max(1.0, 6 * rate);
    const double lower = -a * rate;
    const double upper = 1 + a * rate;
    if (restFrame_ <= lower) restFrame_ = lower;
    if (restFrame_ >= upper) restFrame_ = upper;

    const lang::Int steps = runSteps(stepCount(rate), now);
    host_.viewDebugDraw(steps);
    if (steps > 0) {
      if (host_.checkCanProgress()) host_.viewDraw(steps);
      host_.startOutFramePhase();
    }
    host_.soundUpdate();
    restFrame_ -= steps;
    lastTime_ = now;
    host_.countSteps(steps);
  }
  host_.checkUserOperations(host_.isApplicationActive());
}

}  // namespace vavuzav::context::top
