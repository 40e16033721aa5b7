#pragma once
// Operations on the autoplay value types. A speed level other than 0, 1 or
// 2 counts as X1 wherever it is compared or used.
#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/AutoButtonMode.hpp"
#include "vavuzav/common/data/battle/AutoSpeedLevel.hpp"

namespace vavuzav::common::data::battle {

class AutoSpeedLevelTools final {
 public:
  static constexpr lang::Int normalize(AutoSpeedLevel level) {
    return level.value == 0 || level.value == 1 || level.value == 2 ? level.value : 1;
  }
  static constexpr lang::Int toInt(AutoSpeedLevel level) { return normalize(level); }
  // a when it is lower after normalizing, else b (ties give b); the argument
  // itself is returned, not its normalized value.
  static constexpr AutoSpeedLevel min(AutoSpeedLevel a, AutoSpeedLevel b) { return toInt(a) < toInt(b) ? a : b; }
};

class AutoButtonModeTools final {
 public:
  static constexpr AutoButtonMode inverted(AutoButtonMode mode) { return AutoButtonMode{!mode.value}; }
};

}  // namespace vavuzav::common::data::battle
