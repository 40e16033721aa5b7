#pragma once
// The need task that holds a state's run handlers back until its switcher
// has finished the switch and activated it.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::kabo::core::state {

enum class StateGearNeedTask { Core };

}  // namespace jp::tenu::kabo::core::state

template <>
struct lang::EnumInfo<jp::tenu::kabo::core::state::StateGearNeedTask> {
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.state.StateGearNeedTask";
  static constexpr std::array<std::string_view, 1> kConstructors{"Core"};
};
