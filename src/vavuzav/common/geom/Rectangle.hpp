#pragma once
// The display platform's rectangle: x, y, width and height, y growing
// downward. The edges are derived; setting the left or top edge moves the
// origin and keeps the opposite edge, setting the right or bottom edge
// changes only the size.
#include <string_view>

namespace vavuzav::common::geom {

struct Rectangle {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.Rectangle";
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const noexcept { return x; }
  double right() const noexcept { return x + width; }
  double top() const noexcept { return y; }
  double bottom() const noexcept { return y + height; }
  void setLeft(double v) noexcept {
    width = right() - v;
    x = v;
  }
  void setRight(double v) noexcept { width = v - x; }
  void setTop(double v) noexcept {
    height = bottom() - v;
    y = v;
  }
  void setBottom(double v) noexcept { height = v - y; }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace vavuzav::common::geom
