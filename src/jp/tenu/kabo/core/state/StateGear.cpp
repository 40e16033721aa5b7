/*
 * Blocks a state's run handlers with a need task from construction until the switcher activates
 * it.
 */
#include "jp/tenu/kabo/core/state/StateGear.hpp"

#include "jp/tenu/kabo/core/state/StateGearNeedTask.hpp"
#include "jp/tenu/kabo/core/state/StateSwitcherGear.hpp"

namespace jp::tenu::kabo::core::state {

StateGear::StateGear(GearHolder&, Gear& gear) : gear_(gear) { gear_.addNeedTask(StateGearNeedTask::Core); }

void StateGear::activationState(StateSwitcherGear& switcher) {
  switcher_ = &switcher;
  switcherHolder_ = switcher.holder().weak_from_this();
  changeStateLock_ = false;
  // Comes last because ending the task can run the run handlers at once, and they may already ask
  // for switcher().
  gear_.endNeedTask(StateGearNeedTask::Core);
}

StateSwitcherGear* StateGear::switcher() const noexcept {
  return switcherHolder_.expired() ? nullptr : switcher_;
}

}  // namespace jp::tenu::kabo::core::state
