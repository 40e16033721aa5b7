#pragma once
// A rectangle of a display tree's coordinates: x, y, width and height. A
// rectangle without width or without height is empty and adds nothing to
// a union.
namespace platform::display {

struct Bounds {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool empty() const noexcept { return !(width > 0) || !(height > 0); }
  double right() const noexcept { return x + width; }
  double bottom() const noexcept { return y + height; }
  // The smallest rectangle holding both; an empty one is left out.
  Bounds unite(const Bounds& other) const noexcept;
  bool operator==(const Bounds&) const = default;
};

}  // namespace platform::display
