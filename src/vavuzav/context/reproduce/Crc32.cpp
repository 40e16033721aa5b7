/*
 * Computes the same checksum through two libraries, each call continuing the CRC it is given, so
 * that bytes may be summed in pieces.
 */
#include "vavuzav/context/reproduce/Crc32.hpp"

#include <cstddef>

#include <libdeflate.h>
#include <zlib.h>

namespace vavuzav::context::reproduce {

std::uint32_t Crc32::of(std::string_view bytes, std::uint32_t crc) noexcept {
  return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

std::uint32_t Crc32::byZlib(std::string_view bytes, std::uint32_t crc) noexcept {
  // zlib takes at most 4 GiB a call.
  uLong c = crc;
  const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
  for (std::size_t left = bytes.size(); left != 0;) {
    // Pieces of 1 GiB fit uInt: 2.5 GiB goes as 1, 1 and 0.5.
    const std::size_t n = left < (std::size_t{1} << 30) ? left : (std::size_t{1} << 30);
    c = crc32(c, p, static_cast<uInt>(n));
    p += n;
    left -= n;
  }
  return static_cast<std::uint32_t>(c);
}

}  // namespace vavuzav::context::reproduce
