#pragma once
// A point of four components; w comes first.
#include <string_view>

namespace vavuzav::common::geom {

struct Point4D {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Point4D";
  double w = 0;
  double x = 0;
  double y = 0;
  double z = 0;

  // Writes b * (1 - f) + a * f into out (w, x, y, z in that order) and
  // returns it; out may be a or b, as each component is read before it is
  // written.
  static Point4D& interpolate(const Point4D& a, const Point4D& b, double f, Point4D& out) noexcept {
    const double g = 1 - f;
    out.w = b.w * g + a.w * f;
    out.x = b.x * g + a.x * f;
    out.y = b.y * g + a.y * f;
    out.z = b.z * g + a.z * f;
    return out;
  }
  static Point4D interpolate(const Point4D& a, const Point4D& b, double f) noexcept {
    Point4D out;
    interpolate(a, b, f, out);
    return out;
  }
  void set(double w_ = 0, double x_ = 0, double y_ = 0, double z_ = 0) noexcept {
    w = w_;
    x = x_;
    y = y_;
    z = z_;
  }
  bool equals(const Point4D& o) const noexcept { return w == o.w && x == o.x && y == o.y && z == o.z; }
  bool operator==(const Point4D& o) const noexcept { return equals(o); }
};

}  // namespace vavuzav::common::geom
