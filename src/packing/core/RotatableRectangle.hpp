#pragma once
// A placed image's box in the bin, in bin orientation: when `rotated` it
// stands turned by a quarter turn, so its width is the image's height.
#include <cstdint>
#include <string>

#include "packing/core/Rectangle.hpp"

namespace packing::core {

class RotatableRectangle : public Rectangle {
 public:
  RotatableRectangle() = default;
  RotatableRectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, bool rotated)
      : Rectangle(x, y, width, height), rotated(rotated) {}

  // The image's own size.
  std::int32_t actualWidth() const noexcept { return rotated ? height : width; }
  std::int32_t actualHeight() const noexcept { return rotated ? width : height; }

  // "[RotatableRectangle(x, y, width, height, true|false)]"
  std::string toString() const;
  bool operator==(const RotatableRectangle&) const = default;

  bool rotated = false;
};

}  // namespace packing::core
