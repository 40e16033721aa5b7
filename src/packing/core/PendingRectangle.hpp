#pragma once
// A request waiting to be packed: the image's name and own size, as given.
#include <cstdint>
#include <string>

namespace packing::core {

struct PendingRectangle {
  std::string name;
  std::int32_t width = 0;
  std::int32_t height = 0;

  // The packing order: by area (the difference of a's and b's when not 0),
  // then by name, the lower name by 16-bit code units first (-1, 1, or 0 when equal).
  static std::int64_t compareArea(const PendingRectangle& a, const PendingRectangle& b) noexcept;
};

}  // namespace packing::core
