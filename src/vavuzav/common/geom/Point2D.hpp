#pragma once
// A point of two components; serialized as a class record with x and y.
#include <string_view>

namespace vavuzav::common::geom {

struct Point2D {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Point2D";
  double x = 0;
  double y = 0;
  bool operator==(const Point2D&) const = default;
};

}  // namespace vavuzav::common::geom
