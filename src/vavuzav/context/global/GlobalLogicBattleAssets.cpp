// The facade's getters that only the battle groups' path lists read.
#include "vavuzav/common/data/quest/reward/AdditionalRewardRepository.hpp"
#include "vavuzav/context/global/ApplicationOptionLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::global {

// The collect-item events have no view for the additional rewards yet, so
// no running event's reward can be named: a battle lists its own rewards
// only.
std::shared_ptr<const common::data::quest::reward::AdditionalRewardRepository>
GlobalLogic::getAdditionalRewardRepository() {
  return nullptr;
}

// Options never stored read as weight saving off, as a new installation
// starts.
lang::Int GlobalLogic::getWeightSavingMode() {
  if (logicStatus_->applicationOption.isNone()) return ApplicationOptionPeek::kOff;
  return getApplicationOptionLogic().getWeightSavingMode();
}

}  // namespace vavuzav::context::global
