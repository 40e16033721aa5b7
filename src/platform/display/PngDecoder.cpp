/*
 * Turns PNG bytes into a packed 0xAARRGGBB bitmap through libpng's simplified read interface. The
 * header is read first, so the size can be checked before pixel memory is allocated. The loading
 * entry point decodes on the spot with the same routine and defers just the report to the event
 * queue.
 */
#include "platform/display/PngDecoder.hpp"

#include <png.h>

#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace platform::display {

std::optional<Bitmap> PngDecoder::decode(std::span<const std::uint8_t> bytes, std::string* error) {
  const auto fail = [error](std::string text) -> std::optional<Bitmap> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  if (bytes.empty()) return fail("no PNG data");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail(image.message);
  // Taken before format is overwritten below, since requesting BGRA gives opaque images an alpha
  // channel too.
  const bool transparent = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // The 64-bit product keeps 65536 x 65536 from wrapping to 0; 8192 x 8192 is exactly the limit
  // and passes.
  if (image.width == 0 || image.height == 0 ||
      static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
    png_image_free(&image);
    return fail("PNG image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " pixels is empty or larger than the limit");
  }
  // BGRA bytes are 0xAARRGGBB words on a little-endian machine.
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap = Bitmap::make(static_cast<int>(image.width), static_cast<int>(image.height), transparent);
  // Row stride 0 asks for tightly packed rows, matching the pixel vector.
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    std::string text = image.message;
    png_image_free(&image);
    return fail(std::move(text));
  }
  if constexpr (std::endian::native == std::endian::big) {
    for (auto& p : bitmap.pixels) p = __builtin_bswap32(p);
  }
  return bitmap;
}

void PngDecoder::load(EventQueue& events, std::span<const std::uint8_t> bytes, std::function<void(Bitmap)> complete,
                      std::function<void(const std::string& error)> failure) {
  std::string error;
  auto bitmap = decode(bytes, &error);
  if (!bitmap) {
    events.post([error = std::move(error), failure = std::move(failure)] {
      if (failure) failure(error);
    });
    return;
  }
  // The shared pointer lets the closure be copied without copying the pixels.
  events.post([b = std::make_shared<Bitmap>(std::move(*bitmap)), complete = std::move(complete)]() mutable {
    complete(std::move(*b));
  });
}

}  // namespace platform::display
