#pragma once
#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::common::geom {

// Quadrant cuts of a rectangle at (cx, cy), numbered counterclockwise from
// the upper right, "above" meaning toward smaller y. The input is copied.
struct RectangleTools {
  static Rectangle get1stQuadrant(Rectangle r, double cx, double cy) noexcept {
    r.setLeft(cx);
    r.setBottom(cy);
    return r;
  }
  static Rectangle get2ndQuadrant(Rectangle r, double cx, double cy) noexcept {
    r.setRight(cx);
    r.setBottom(cy);
    return r;
  }
  static Rectangle get3rdQuadrant(Rectangle r, double cx, double cy) noexcept {
    r.setRight(cx);
    r.setTop(cy);
    return r;
  }
  static Rectangle get4thQuadrant(Rectangle r, double cx, double cy) noexcept {
    r.setLeft(cx);
    r.setTop(cy);
    return r;
  }
};

}  // namespace vavuzav::common::geom
