#pragma once
// A frame counter in the top object's slot, fed by the frame loop: every
// active display frame is one updateCount with the logic steps run in it.
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"

namespace vavuzav::context::debug::fpsCounter {

class FpsCounter : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  // Counts from zero.
  virtual void startCount() = 0;
  // One counted display frame in which `frames` logic steps ran (0 or more).
  virtual void updateCount(lang::Int frames) = 0;
  virtual void stopCount() = 0;
};

}  // namespace vavuzav::context::debug::fpsCounter
