#pragma once
// The fixed order in which one displayed frame calls the view, among the
// record/replay log's phases and the logic steps. The top object supplies
// the other participants as hooks; the view is called only here.
//
//   inactive application: nothing at all
//   asyncUpdate, then the sections' per-frame work
//   per logic step (as many as the fixed-step rule asks):
//     from the second step on: open the out-of-frame phase, the hook's step work
//     end the phase, update the log
//     when the log lets the logic progress:
//       open the in-frame phase, earlyUpdate, end the phase, the logic update
//     stop stepping once the frame's step time is spent
//   debugDraw(steps run), also with 0
//   steps run > 0: draw(steps) when the log lets the logic progress, then
//     open the out-of-frame phase
//   the sound update
#include <functional>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::view {

class View;

struct ViewFrameHooks {
  std::function<bool()> isActive;
  // Clock lag adjustment, server queue, battery, push, hook, socket, signature.
  std::function<void()> sectionsFrameWork;
  // How many logic steps the fixed-step rule asks for in this frame.
  std::function<lang::Int()> stepsDue;
  // Before every step but the first: the out-of-frame phase opens and the
  // hook delivers what it booked.
  std::function<void()> beginFurtherStep;
  std::function<void()> endPhaseAndUpdateLog;
  std::function<bool()> canProgress;
  std::function<void()> startInFramePhase;
  std::function<void()> endPhase;
  // The root logic's update and the logic-update handlers.
  std::function<void()> logicUpdate;
  // True once more than 1000/36 ms have passed since the stepping began.
  std::function<bool()> stepTimeSpent;
  std::function<void()> startOutFramePhase;
  std::function<void()> soundUpdate;
};

class ViewFrame {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewFrame";

  // Runs one displayed frame; returns the number of logic steps run.
  static lang::Int run(View& view, const ViewFrameHooks& hooks);
};

}  // namespace vavuzav::view
