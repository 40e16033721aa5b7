/*
 * Writes a bitmap as a PNG held in memory, one row at a time. Rows are unpacked from 0xAARRGGBB
 * words into a byte buffer, and libpng hands its compressed output to a callback that appends it
 * to the result vector. Failures inside libpng jump back to one cleanup point that frees its
 * structs and throws.
 */
#include "platform/display/PngEncoder.hpp"

#include <png.h>

#include "lang/TextError.hpp"

namespace platform::display {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but with a null flush callback libpng could fall back to its stdio
// one, which takes the io pointer for a FILE.
void noFlush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> PngEncoder::encode(const Bitmap& bitmap) {
  // The exact size match keeps the pixel index in the row loop within the vector.
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
    throw lang::TextError("PNG encoding needs a bitmap with pixels");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw lang::TextError("PNG encoder unavailable");
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> out;
  const int channels = bitmap.transparent ? 4 : 3;
  std::vector<png_byte> row(static_cast<std::size_t>(bitmap.width) * channels);
  // libpng reports failures by longjmp; nothing with a destructor is
  // created between here and the writes.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw lang::TextError("PNG encoding failed");
  }
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8,
               bitmap.transparent ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint32_t p = bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x];
      png_byte* o = &row[static_cast<std::size_t>(x) * channels];
      // Shifts make the byte order independent of the machine: 0x80FF4000 becomes FF 40 00, then
      // 80 if transparent.
      o[0] = static_cast<png_byte>(p >> 16);
      o[1] = static_cast<png_byte>(p >> 8);
      o[2] = static_cast<png_byte>(p);
      if (channels == 4) o[3] = static_cast<png_byte>(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace platform::display
