#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/context/reproduce/Crc32.hpp"

namespace vavuzav::context::reproduce {

std::string ReproduceLogFormat::headerLine() { return std::string(kHeader) + "\n"; }

std::uint32_t ReproduceLogFormat::checksum(std::string_view payload) { return Crc32::of(payload); }

namespace {

void checkIndex(lang::Int index) {
  if (index < 0 || index >= ReproduceLogFormat::kMaxEntries) {
    throw jp::tenu::util::TenuError(ReproduceLogFormat::kUnstorableCode,
                                    "A stored record/replay log holds at most " +
                                        lang::intToText(ReproduceLogFormat::kMaxEntries) + " entries; entry " +
                                        lang::intToText(index) + " cannot be stored");
  }
}

[[noreturn]] void unstorable(lang::Int index, std::string_view payload) {
  std::string why = payload.empty() ? "it is empty"
                    : payload.size() > ReproduceLogFormat::kMaxPayloadBytes
                        ? "it is longer than " +
                              lang::intToText(static_cast<std::int64_t>(ReproduceLogFormat::kMaxPayloadBytes)) + " bytes"
                        : std::string("it holds a line break");
  throw jp::tenu::util::TenuError(ReproduceLogFormat::kUnstorableCode,
                                  "Entry " + lang::intToText(index) + " cannot be stored in the record/replay log: " + why);
}

}  // namespace

std::uint32_t ReproduceLogFormat::checkedChecksum(lang::Int index, std::string_view payload) {
  // Two scans for one byte each: a scan for either of two bytes looks each
  // payload byte up in the set of two, one call per byte.
  if (payload.empty() || payload.size() > kMaxPayloadBytes || payload.find('\n') != std::string_view::npos ||
      payload.find('\r') != std::string_view::npos)
    unstorable(index, payload);
  return checksum(payload);
}

std::uint32_t ReproduceLogFormat::checkedChecksumOfJson(lang::Int index, std::string_view payload) {
  if (payload.empty() || payload.size() > kMaxPayloadBytes) unstorable(index, payload);
  return checksum(payload);
}

std::string_view ReproduceLogFormat::entryHead(lang::Int index, std::uint32_t crc, char (&room)[kMaxHeadBytes]) {
  checkIndex(index);
  // At most eight digits (kMaxEntries), a space, eight hexadecimal digits
  // and a space.
  char* at = std::to_chars(room, room + kMaxHeadBytes, index).ptr;
  *at++ = ' ';
  if constexpr (std::endian::native == std::endian::little) {
    // The eight digits at once: each nibble spread to a byte of its own,
    // the most significant first in memory, then made its digit (the
    // nibbles from 10 up gain the distance from '9' + 1 to 'a').
    std::uint64_t x = crc;
    x = ((x & 0xFFFF0000u) << 16) | (x & 0xFFFFu);
    x = ((x & 0x0000FF000000FF00u) << 8) | (x & 0x000000FF000000FFu);
    x = ((x & 0x00F000F000F000F0u) << 4) | (x & 0x000F000F000F000Fu);
    x = __builtin_bswap64(x);
    const std::uint64_t letters = ((x + 0x0606060606060606u) >> 4) & 0x0101010101010101u;
    x += 0x3030303030303030u + letters * static_cast<std::uint64_t>('a' - '9' - 1);
    std::memcpy(at, &x, 8);
    at += 8;
  } else {
    constexpr char kHex[] = "0123456789abcdef";
    for (int shift = 28; shift >= 0; shift -= 4) *at++ = kHex[(crc >> shift) & 15u];
  }
  *at++ = ' ';
  return std::string_view(room, static_cast<std::size_t>(at - room));
}

std::string_view ReproduceLogFormat::entryHead(lang::Int index, std::string_view payload, char (&room)[kMaxHeadBytes]) {
  checkIndex(index);
  return entryHead(index, checkedChecksum(index, payload), room);
}

std::string ReproduceLogFormat::entryLine(lang::Int index, std::string_view payload) {
  char room[kMaxHeadBytes];
  const std::string_view head = entryHead(index, payload, room);
  // One allocation: the line is sized for its parts.
  std::string line;
  line.reserve(head.size() + payload.size() + 1);
  line += head;
  line += payload;
  line += '\n';
  return line;
}

}  // namespace vavuzav::context::reproduce
