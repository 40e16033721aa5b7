#pragma once
// A point of three components.
#include <string_view>

namespace vavuzav::common::geom {

struct Point3D {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Point3D";
  double x = 0;
  double y = 0;
  double z = 0;

  // b * (1 - f) + a * f per component: f = 1 gives a, f = 0 gives b.
  static Point3D interpolate(const Point3D& a, const Point3D& b, double f) noexcept {
    const double g = 1 - f;
    return Point3D{b.x * g + a.x * f, b.y * g + a.y * f, b.z * g + a.z * f};
  }
  // All components equal (a NaN component never equals).
  bool equals(const Point3D& o) const noexcept { return x == o.x && y == o.y && z == o.z; }
  bool operator==(const Point3D& o) const noexcept { return equals(o); }
};

}  // namespace vavuzav::common::geom
