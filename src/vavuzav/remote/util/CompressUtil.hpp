#pragma once
// The compression of the local option files: zlib (RFC 1950) over one
// UTF-8 text written with a 16-bit big-endian byte count before it, so a
// stored text holds at most 65,535 bytes.
//
//   inflated bytes: [count hi][count lo][count bytes of UTF-8]
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "lang/Bytes.hpp"

namespace vavuzav::remote::util {

struct CompressUtil {
  static constexpr std::string_view kTypeName = "vavuzav.remote.util.CompressUtil";
  static constexpr std::size_t MAX_TEXT_BYTES = 65535;

  // A text longer than MAX_TEXT_BYTES is refused (lang::TextError): its
  // count would not fit and the file would read back cut.
  static lang::Bytes compressString(std::string_view text);
  // Inflates one zlib stream of at most 2 + MAX_TEXT_BYTES bytes; a broken,
  // unfinished or longer stream raises lang::TextError.
  static lang::Bytes uncompress(std::span<const std::uint8_t> bytes);
  // The text of inflated bytes; a count past the end raises lang::TextError.
  static std::string readUtf(std::span<const std::uint8_t> inflated);
};

}  // namespace vavuzav::remote::util
