#pragma once
// Conversions between the rectangle record and the display rectangle, and
// the containment test on the record's stored fields.
#include "vavuzav/common/geom/IRectangle.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::common::geom {

struct IRectangleTools {
  static IRectangle fromRectangle(const Rectangle& r) noexcept {
    return IRectangle{r.x, r.y, r.width, r.height, r.left(), r.right(), r.top(), r.bottom()};
  }
  // From x, y, width and height; the stored edges are not read.
  static Rectangle toRectangle(const IRectangle& ir) noexcept { return Rectangle{ir.x, ir.y, ir.width, ir.height}; }
  // x <= px <= right and y <= py <= bottom: every edge counts as inside.
  static bool contains(const IRectangle& ir, double px, double py) noexcept {
    return ir.x <= px && px <= ir.right && ir.y <= py && py <= ir.bottom;
  }
};

}  // namespace vavuzav::common::geom
