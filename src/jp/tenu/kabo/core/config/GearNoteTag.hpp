#pragma once
// The framework's log categories: the state switcher logs under GearSystem
// and StateChange, record/replay under Reproduce.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::kabo::core::config {

enum class GearNoteTag { GearSystem, StateChange, Reproduce };

}  // namespace jp::tenu::kabo::core::config

template <>
struct lang::EnumInfo<jp::tenu::kabo::core::config::GearNoteTag> {
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.config.GearNoteTag";
  static constexpr std::array<std::string_view, 3> kConstructors{"GearSystem", "StateChange", "Reproduce"};
};
