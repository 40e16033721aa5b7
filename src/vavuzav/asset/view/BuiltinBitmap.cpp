/*
 * Turns an embedded path into a bitmap in two steps, resolving its ".png" bytes and then decoding
 * them. Either failure throws a TextError naming the path, and a decoding failure adds the
 * decoder's own message, so no empty bitmap stands for an error.
 */
#include "vavuzav/asset/view/BuiltinBitmap.hpp"

#include <string>
#include <utility>

#include "lang/TextError.hpp"
#include "platform/display/PngDecoder.hpp"
#include "vavuzav/asset/embed/EmbeddedAsset.hpp"

namespace vavuzav::asset::view {

platform::display::Bitmap BuiltinBitmap::decode(std::string_view path) {
  const auto bytes = embed::EmbeddedAsset::resolve(path, ".png");
  if (bytes.isNone()) throw lang::TextError("built-in picture missing: " + std::string(path));
  std::string error;
  auto bitmap = platform::display::PngDecoder::decode(bytes.get(), &error);
  if (!bitmap) throw lang::TextError("built-in picture " + std::string(path) + " does not decode: " + error);
  return std::move(*bitmap);
}

}  // namespace vavuzav::asset::view
