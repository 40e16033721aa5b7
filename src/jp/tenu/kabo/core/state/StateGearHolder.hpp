#pragma once
// A holder that is a state of a state switcher.
#include <string_view>

#include "jp/tenu/kabo/core/GearHolder.hpp"

namespace jp::tenu::kabo::core::state {

class StateGear;

class StateGearHolder : public GearHolder {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.state.StateGearHolder";
  virtual StateGear& getStateGear() = 0;
};

}  // namespace jp::tenu::kabo::core::state
