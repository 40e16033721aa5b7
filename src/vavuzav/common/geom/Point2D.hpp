#pragma once
// A point of two components; serialized as a class record with x and y
// (the type registry's Point2D is this type); its text form is a record's,
// "{ x : 1, y : 2 }".
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Show.hpp"

namespace vavuzav::common::geom {

struct Point2D {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Point2D";
  double x = 0;
  double y = 0;
  bool operator==(const Point2D&) const = default;
  auto tie() const { return std::tie(x, y); }
  template <class = void>
  std::string toString() const { return lang::showFields(std::array<std::string_view, 2>{"x", "y"}, tie()); }
};

}  // namespace vavuzav::common::geom
