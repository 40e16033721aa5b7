#pragma once
// What the record/replay harnesses share: one delivery as a harness records
// it, and one displayed frame driven in the frame loop's order.
#include <ostream>
#include <string>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"

namespace vztest {

struct Delivery {
  lang::Int frame;
  lang::Int phase;
  std::string input;
  bool operator==(const Delivery&) const = default;
  std::string toString() const {
    return "(" + lang::intToText(frame) + "," + lang::intToText(phase) + "," + input + ")";
  }
};
inline void PrintTo(const Delivery& d, std::ostream* os) { *os << d.toString(); }

// One displayed frame of `steps` logic steps in the frame loop's order:
// outFrame is the per-frame work inside the out-frame phase (at the start
// and before every further step), inFrame the view's early update inside the
// in-frame phase, afterStep the logic's update with no phase open. Shared by
// the harnesses so that every test drives the phases exactly as the loop does.
template <class Controller, class OutFrame, class InFrame, class AfterStep>
void runFrame(Controller& r, int steps, OutFrame outFrame, InFrame inFrame, AfterStep afterStep) {
  outFrame();
  for (int s = 0; s < steps; ++s) {
    if (s > 0) {
      r.startOutFramePhase();
      outFrame();
    }
    r.endPhase();
    r.update();
    if (r.checkCanProgress()) {
      r.startInFramePhase();
      inFrame();
      r.endPhase();
      afterStep();
    }
  }
  if (steps > 0) r.startOutFramePhase();
}

}  // namespace vztest
