#pragma once
// A two-dimensional vector whose length and angles come from the battle
// math, so they agree between devices (cut to six decimals).
#include <string_view>

namespace vavuzav::common::geom {

struct Vector2D {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Vector2D";
  double x = 0;
  double y = 0;
  bool operator==(const Vector2D&) const = default;

  static double dot(const Vector2D& a, const Vector2D& b) noexcept { return a.x * b.x + a.y * b.y; }
  static double length(const Vector2D& v) noexcept;
  // The unsigned angle from 0 to pi; NaN for a zero vector.
  static double angleBetween(const Vector2D& a, const Vector2D& b) noexcept;
  // (cos(angle) * length, sin(angle) * length); the products are not cut.
  static Vector2D polar(double length, double angle) noexcept;
};

}  // namespace vavuzav::common::geom
