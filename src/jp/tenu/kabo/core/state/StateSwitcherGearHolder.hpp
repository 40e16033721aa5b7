#pragma once
// Marks a holder that switches states.
#include <string_view>

#include "jp/tenu/kabo/core/GearHolder.hpp"

namespace jp::tenu::kabo::core::state {

class StateSwitcherGearHolder : public GearHolder {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.state.StateSwitcherGearHolder";
};

}  // namespace jp::tenu::kabo::core::state
