#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

#include <array>
#include <charconv>
#include <cstddef>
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
  // The two hexadecimal digits of each byte value: the checksum is written
  // a byte at a time, not a digit at a time.
  static constexpr auto kHexPairs = [] {
    constexpr char kHex[] = "0123456789abcdef";
    std::array<char, 512> pairs{};
    for (std::size_t b = 0; b < 256; ++b) {
      pairs[2 * b] = kHex[b >> 4];
      pairs[2 * b + 1] = kHex[b & 15];
    }
    return pairs;
  }();
  // At most eight digits (kMaxEntries), a space, eight hexadecimal digits
  // and a space.
  char* at = std::to_chars(room, room + kMaxHeadBytes, index).ptr;
  *at++ = ' ';
  for (int shift = 24; shift >= 0; shift -= 8) {
    std::memcpy(at, &kHexPairs[2 * ((crc >> shift) & 0xFFu)], 2);
    at += 2;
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
