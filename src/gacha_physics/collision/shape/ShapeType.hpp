#pragma once
// The kinds of shape of the gacha ball's engine. The narrow phase chooses
// its detector by these indexes, so the order is fixed.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace gacha_physics::collision::shape {

enum class ShapeType { Circle, Line, Flipper, Rect, Sector, Unknown };

}  // namespace gacha_physics::collision::shape

template <>
struct lang::EnumInfo<gacha_physics::collision::shape::ShapeType> {
  static constexpr std::string_view kTypeName = "gacha_physics.collision.shape.ShapeType";
  static constexpr std::array<std::string_view, 6> kConstructors{"Circle", "Line",   "Flipper",
                                                                 "Rect",   "Sector", "Unknown"};
};
