#pragma once
// The need task every gear holds from its construction until its own
// initialisation ends.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::kabo::core {

enum class GearNeedTask { Core };

}  // namespace jp::tenu::kabo::core

template <>
struct lang::EnumInfo<jp::tenu::kabo::core::GearNeedTask> {
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.GearNeedTask";
  static constexpr std::array<std::string_view, 1> kConstructors{"Core"};
};
