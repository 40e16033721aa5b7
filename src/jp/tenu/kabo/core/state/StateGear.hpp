#pragma once
// The state side of a switch. Made over a state holder's gear in Create: it
// adds the need task StateGearNeedTask::Core, so the state's run handlers
// wait until the switcher that added it activates it.
#include <memory>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolder.hpp"

namespace jp::tenu::kabo::core::state {

class StateSwitcherGear;

class StateGear {
 public:
  StateGear(GearHolder& holder, Gear& gear);
  StateGear(const StateGear&) = delete;
  StateGear& operator=(const StateGear&) = delete;

  // Records the switcher and ends the need task; when no other is pending,
  // the state's run handlers run before this returns.
  void activationState(StateSwitcherGear& switcher);

  // True from construction until activation.
  bool changeStateLock() const noexcept { return changeStateLock_; }
  // The switcher that activated the state; null before activation and once
  // the switching holder is gone.
  StateSwitcherGear* switcher() const noexcept;
  Gear& gear() const noexcept { return gear_; }

 private:
  Gear& gear_;
  StateSwitcherGear* switcher_ = nullptr;
  std::weak_ptr<GearHolder> switcherHolder_;
  bool changeStateLock_ = true;
};

}  // namespace jp::tenu::kabo::core::state
