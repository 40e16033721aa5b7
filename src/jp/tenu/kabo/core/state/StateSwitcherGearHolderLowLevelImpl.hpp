#pragma once
// The usual base of a switching holder: its gear and its switch. Switch
// from the run handler or later (the gear must be in Fulfill or Middle):
//   gear.addRunHandler([this] { stateSwitcherGear.changeState(std::make_shared<Waiting>()); });
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/state/StateSwitcherGear.hpp"
#include "jp/tenu/kabo/core/state/StateSwitcherGearHolder.hpp"

namespace jp::tenu::kabo::core::state {

class StateSwitcherGearHolderLowLevelImpl : public StateSwitcherGearHolder {
 public:
  GearOutside& gearOutside() override { return gear; }

 protected:
  StateSwitcherGearHolderLowLevelImpl() : gear(*this), stateSwitcherGear(*this, gear) {}

  Gear gear;
  StateSwitcherGear stateSwitcherGear;
};

}  // namespace jp::tenu::kabo::core::state
