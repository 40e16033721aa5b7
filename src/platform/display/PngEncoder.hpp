#pragma once
// PNG encoding of bitmaps (8-bit RGB, or RGBA for transparent bitmaps).
#include <cstdint>
#include <vector>

#include "platform/display/Bitmap.hpp"

namespace platform::display {

struct PngEncoder {
  // Raises lang::TextError when the encoder fails.
  static std::vector<std::uint8_t> encode(const Bitmap& bitmap);
};

}  // namespace platform::display
