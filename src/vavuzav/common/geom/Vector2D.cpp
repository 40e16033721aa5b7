/*
 * Takes roots and trigonometry from MathFixed, so results agree between devices.
 */
#include "vavuzav/common/geom/Vector2D.hpp"

#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::geom {

using math::MathFixed;

double Vector2D::length(const Vector2D& v) noexcept { return MathFixed::sqrt(v.x * v.x + v.y * v.y); }

double Vector2D::angleBetween(const Vector2D& a, const Vector2D& b) noexcept {
  // Dividing by both lengths leaves the cosine: (1, 0) and (0, 2) give 0 / (1 * 2) = 0.
  return MathFixed::acos(dot(a, b) / (length(a) * length(b)));
}

Vector2D Vector2D::polar(double length, double angle) noexcept {
  return Vector2D{MathFixed::cos(angle) * length, MathFixed::sin(angle) * length};
}

}  // namespace vavuzav::common::geom
