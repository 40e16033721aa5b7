#pragma once
// A bitmap of 32-bit pixels (0xAARRGGBB), row by row from the top.
#include <cstdint>
#include <vector>

namespace platform::display {

struct Bitmap {
  int width = 0;
  int height = 0;
  bool transparent = false;
  std::vector<std::uint32_t> pixels;

  // Opaque bitmaps start black, transparent ones clear.
  static Bitmap make(int width, int height, bool transparent) {
    const std::uint32_t fill = transparent ? 0u : 0xFF000000u;
    return Bitmap{width, height, transparent,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)};
  }
  bool operator==(const Bitmap&) const = default;
};

}  // namespace platform::display
