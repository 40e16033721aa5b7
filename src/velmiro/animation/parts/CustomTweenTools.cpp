/*
 * Turns the inner points of an edited curve into a flat list of scaled integers, x before y, and
 * writes such a list as comma-separated text.
 */
#include "velmiro/animation/parts/CustomTweenTools.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Rounding.hpp"

namespace velmiro::animation::parts {

std::vector<lang::Int> CustomTweenTools::toResource(const std::vector<Point>& points) {
  std::vector<lang::Int> out;
  // Also keeps the unsigned size() - 2 below from wrapping; exactly two points give an empty list.
  if (points.size() < 2) return out;
  out.reserve((points.size() - 2) * 2);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    // For example, x = 0.25 becomes 250000.
    out.push_back(lang::toInt(vavuzav::common::math::roundHalfUp(points[i].x * CUSTOM_TWEEN_MAX)));
    out.push_back(lang::toInt(vavuzav::common::math::roundHalfUp(points[i].y * CUSTOM_TWEEN_MAX)));
  }
  return out;
}

std::string CustomTweenTools::toString(const std::vector<lang::Int>& integers) {
  std::string text;
  for (std::size_t i = 0; i < integers.size(); ++i) {
    if (i > 0) text += ',';
    text += lang::intToText(integers[i]);
  }
  return text;
}

}  // namespace velmiro::animation::parts
