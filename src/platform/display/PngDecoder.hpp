#pragma once
// Decoding of PNG bytes into a bitmap, and the runtime's image loader that
// decodes completely when it loads and reports completion between frames.
// Images larger than kMaxPixels are refused, so a hostile header cannot ask
// for gigabytes.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/EventQueue.hpp"
#include "platform/display/Bitmap.hpp"

namespace platform::display {

struct PngDecoder {
  static constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;
  // None when the bytes are not a PNG image libpng can read whole, with the
  // decoder's error in `error` when one is given. A bitmap is transparent
  // when the image has an alpha channel or transparency.
  static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // Decodes now and posts to `events` either the completion or, for bytes
  // that do not decode (none included), the failure with the decoder's error.
  static void load(EventQueue& events, std::span<const std::uint8_t> bytes, std::function<void(Bitmap)> complete,
                   std::function<void(const std::string& error)> failure);
};

}  // namespace platform::display
