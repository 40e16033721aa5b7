/*
 * Runs the steps and view calls of one displayed frame and hands the step count to both draw calls
 * and the caller.
 */
#include "vavuzav/view/ViewFrame.hpp"

#include "vavuzav/view/View.hpp"

namespace vavuzav::view {

lang::Int ViewFrame::run(View& view, const ViewFrameHooks& hooks) {
  if (!hooks.isActive()) return 0;
  view.asyncUpdate();
  hooks.sectionsFrameWork();

  const lang::Int due = hooks.stepsDue();
  lang::Int steps = 0;
  while (steps < due) {
    if (steps > 0) hooks.beginFurtherStep();
    hooks.endPhaseAndUpdateLog();
    if (hooks.canProgress()) {
      hooks.startInFramePhase();
      view.earlyUpdate();
      hooks.endPhase();
      hooks.logicUpdate();
    }
    ++steps;
    // Tested after the count goes up: with 3 steps due and the time spent during the first, steps
    // is 1.
    if (hooks.stepTimeSpent()) break;
  }

  view.debugDraw(steps);
  if (steps > 0) {
    if (hooks.canProgress()) view.draw(steps);
    hooks.startOutFramePhase();
  }
  hooks.soundUpdate();
  return steps;
}

}  // namespace vavuzav::view
