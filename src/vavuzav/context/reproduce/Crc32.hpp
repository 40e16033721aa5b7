#pragma once
// CRC-32 as zlib's crc32 computes it (the polynomial 0x04C11DB7, bits
// reflected, the register started at all ones and complemented at the
// end: the checksum of gzip, PNG and a stored record/replay log).
//
// A recorded input is a few hundred bytes and is checked once a line:
// zlib's table-driven loop cost about four instructions a byte there, and
// its eight kilobytes of tables had gone cold between two inputs.
// libdeflate's CRC-32 folds sixteen bytes at a time with the processor's
// carry-less multiplication where it has one (chosen at run time), and
// gives the same checksum.
#include <cstdint>
#include <string_view>

namespace vavuzav::context::reproduce {

struct Crc32 {
  // The CRC of `bytes`, continuing `crc`, the CRC of the bytes before them
  // (0 for none): of(b, of(a)) is of(a + b), as zlib's crc32(crc, ...).
  static std::uint32_t of(std::string_view bytes, std::uint32_t crc = 0) noexcept;
  // The same through zlib: the reference the stored logs were written by.
  static std::uint32_t byZlib(std::string_view bytes, std::uint32_t crc = 0) noexcept;
};

}  // namespace vavuzav::context::reproduce
