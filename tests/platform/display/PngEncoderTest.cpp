/*
 * Encodes a small bitmap as PNG and reads it back with libpng, so the encoder is checked by a
 * reader other than itself.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/display/PngEncoder.hpp"

namespace {

using platform::display::Bitmap;
using platform::display::PngEncoder;

// Reads the PNG back with the library's simplified reader as ARGB pixels.
Bitmap decode(const std::vector<std::uint8_t>& png) {
  // libpng wants the structure zeroed and its version set before the read begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // On a little-endian machine the bytes B, G, R, A form the 32-bit word 0xAARRGGBB, which is the
  // bitmap's layout.
  image.format = PNG_FORMAT_BGRA;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  return Bitmap{static_cast<int>(image.width), static_cast<int>(image.height), false, pixels};
}

TEST(PngEncoder, RoundTripsPixels) {
  for (bool transparent : {false, true}) {
    Bitmap b = Bitmap::make(3, 2, transparent);
    // The half-clear last pixel must return with its colour unchanged, not multiplied by its
    // alpha.
    b.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                0xFF123456u, 0xFFFFFFFFu, transparent ? 0x80102030u : 0xFF000000u};
    const auto png = PngEncoder::encode(b);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const Bitmap back = decode(png);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, b.pixels) << transparent;
  }
  EXPECT_THROW(PngEncoder::encode(Bitmap{}), lang::TextError);
}

}  // namespace
