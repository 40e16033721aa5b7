#pragma once
// A point of two components; serialized as a class record with x and y
// (the type registry's Point2D is this type).
#include <string_view>
#include <tuple>

namespace vavuzav::common::geom {

struct Point2D {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Point2D";
  double x = 0;
  double y = 0;
  bool operator==(const Point2D&) const = default;
  auto tie() const { return std::tie(x, y); }
};

}  // namespace vavuzav::common::geom
