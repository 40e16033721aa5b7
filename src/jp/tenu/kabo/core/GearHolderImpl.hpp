#pragma once
// The usual base of a holder: makes the holder's gear. A derived constructor
// registers its handlers on `gear`:
//
//   class Shop : public GearHolderImpl {
//    public:
//     Shop() {
//       gear.addPreparationHandler([this](GearPreparationTool& tool) { ... });
//       gear.addRunHandler([this] { ... });
//     }
//    private:
//     Absorb<DevConfig> config{gear};
//   };
//   auto shop = std::make_shared<Shop>();
#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolder.hpp"
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"

namespace jp::tenu::kabo::core {

class GearHolderImpl : public GearHolder {
 public:
  GearOutside& gearOutside() override { return gear; }

 protected:
  GearHolderImpl() : gear(*this) {}

  Gear gear;
};

}  // namespace jp::tenu::kabo::core
