#pragma once
// The packer's rectangle of whole pixels (y grows downward), kept apart
// from the display framework's so that the packer needs no display. Edge
// sums are taken in 64 bits: a rectangle near the 32-bit limit still
// compares correctly.
#include <cstdint>
#include <string>

namespace packing::core {

class Rectangle {
 public:
  Rectangle() = default;
  Rectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
      : x(x), y(y), width(width), height(height) {}

  std::int64_t left() const noexcept { return x; }
  std::int64_t top() const noexcept { return y; }
  std::int64_t right() const noexcept { return std::int64_t{x} + width; }
  std::int64_t bottom() const noexcept { return std::int64_t{y} + height; }
  std::int64_t area() const noexcept { return std::int64_t{width} * height; }
  // Whether the other lies entirely within this one.
  bool contains(const Rectangle& other) const noexcept {
    return other.left() >= left() && other.top() >= top() && other.right() <= right() && other.bottom() <= bottom();
  }

  // "[Rectangle(x, y, width, height)]"
  std::string toString() const;
  bool operator==(const Rectangle&) const = default;

  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

}  // namespace packing::core
