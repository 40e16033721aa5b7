#pragma once
// How a target's conditions run down. Targets without conditions of their
// own answer Normal; the battle runtime adds the others as it needs them.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::online::battle::impact {

enum class ConditionDecreaseStrategyKind { Normal };

}  // namespace vavuzav::online::battle::impact

template <>
struct lang::EnumInfo<vavuzav::online::battle::impact::ConditionDecreaseStrategyKind> {
  static constexpr std::string_view kTypeName = "vavuzav.online.battle.impact.ConditionDecreaseStrategyKind";
  static constexpr std::array<std::string_view, 1> kConstructors{"Normal"};
};
