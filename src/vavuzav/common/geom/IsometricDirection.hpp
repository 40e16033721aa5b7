#pragma once
// The four diagonal directions of the isometric board (mana-board roads).
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::common::geom {

enum class IsometricDirection { LeftUp, RightUp, LeftDown, RightDown };

}  // namespace vavuzav::common::geom

template <>
struct lang::EnumInfo<vavuzav::common::geom::IsometricDirection> {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.IsometricDirection";
  static constexpr std::array<std::string_view, 4> kConstructors{"LeftUp", "RightUp", "LeftDown", "RightDown"};
};
