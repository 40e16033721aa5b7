#pragma once
// The usual base of a state: its gear and its state side. Register handlers
// on `gear` as in any holder; the run handlers fire once the switcher has
// activated the state.
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/state/StateGear.hpp"
#include "jp/tenu/kabo/core/state/StateGearHolder.hpp"

namespace jp::tenu::kabo::core::state {

class StateGearHolderImpl : public StateGearHolder {
 public:
  GearOutside& gearOutside() override { return gear; }
  StateGear& getStateGear() override { return stateGear; }

 protected:
  StateGearHolderImpl() : gear(*this), stateGear(*this, gear) {}

  Gear gear;
  StateGear stateGear;
};

}  // namespace jp::tenu::kabo::core::state
