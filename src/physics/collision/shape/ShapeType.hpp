#pragma once
// The kinds of collision shape. The narrow phase dispatches on these
// indexes, so the order is fixed.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace physics::collision::shape {

enum class ShapeType { Circle, Line, Flipper, Rect, Sector, Donut, Wifi, Unknown };

}  // namespace physics::collision::shape

template <>
struct lang::EnumInfo<physics::collision::shape::ShapeType> {
  static constexpr std::string_view kTypeName = "physics.collision.shape.ShapeType";
  static constexpr std::array<std::string_view, 8> kConstructors{"Circle", "Line",  "Flipper", "Rect",
                                                                 "Sector", "Donut", "Wifi",    "Unknown"};
};
