#pragma once
// What the frame loop calls on the sections of the top object. The top
// object forwards each call to the section named beside it; tests record
// them. Every call but the view, the timer, the rate and the two flags is
// an update of one section, in the order the frame loop names.
#include "lang/Int.hpp"

namespace vavuzav::view {
class View;
}

namespace vavuzav::context::top {

class FrameLoopHost {
 public:
  virtual ~FrameLoopHost() = default;

  // The root logic's game state: no step is taken while inactive.
  virtual bool isApplicationActive() = 0;
  // The view, called in the frame's fixed order (view::ViewFrame).
  virtual view::View& view() = 0;
  // The per-frame updates of an active frame, after the view's asyncUpdate,
  // in this order: the clock's adjustTime, the server client's, the battery
  // section's, the push section's, the hook's, the socket section's and the
  // signature generator's asyncUpdate.
  virtual void perFrameUpdates() = 0;
  // The runtime's millisecond timer (whole milliseconds since start).
  virtual double timerMs() = 0;
  // The frame transmission's current speed rate.
  virtual double speedRate() = 0;

  // Record/replay phases around every step.
  virtual void startOutFramePhase() = 0;
  virtual void startInFramePhase() = 0;
  virtual void endPhase() = 0;
  virtual void reproduceUpdate() = 0;
  virtual bool checkCanProgress() = 0;

  virtual void hookAsyncUpdate() = 0;
  virtual void logicUpdate() = 0;
  virtual void soundUpdate() = 0;
  // The fps counter, when one is kept.
  virtual void countSteps(lang::Int steps) = 0;
  // The publisher channel's user-operation check; runs on every frame.
  virtual void checkUserOperations(bool applicationActive) = 0;
};

}  // namespace vavuzav::context::top
