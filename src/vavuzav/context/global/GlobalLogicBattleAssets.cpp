// The facade's getters that only the battle groups' path lists read.
#include "vavuzav/context/global/ApplicationOptionLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::global {

// Options never stored read as weight saving off, as a new installation
// starts.
lang::Int GlobalLogic::getWeightSavingMode() {
  if (logicStatus_->applicationOption.isNone()) return ApplicationOptionPeek::kOff;
  return getApplicationOptionLogic().getWeightSavingMode();
}

}  // namespace vavuzav::context::global
