// The checksum of a stored log's lines: libdeflate's CRC-32 gives zlib's
// for every length and alignment, whole or continued.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vavuzav/context/reproduce/Crc32.hpp"

namespace {

using vavuzav::context::reproduce::Crc32;

// Bytes that are neither regular nor text: every bit pattern occurs.
std::string noise(std::size_t n, std::uint32_t seed) {
  std::string s(n, '\0');
  for (char& c : s) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return s;
}

TEST(Crc32, KnownChecksums) {
  // The standard check value, and others any CRC-32 tool prints.
  const struct {
    std::string bytes;
    std::uint32_t crc;
  } cases[] = {
      {"", 0},
      {"a", 0xe8b7be43u},
      {"123456789", 0xcbf43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414fa339u},
      {std::string(32, '\0'), 0x190a55adu},
      {std::string(32, '\xff'), 0xff6cab0bu},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crc32::of(c.bytes), c.crc) << '"' << c.bytes << '"';
    EXPECT_EQ(Crc32::byZlib(c.bytes), c.crc) << '"' << c.bytes << '"';
  }
}

TEST(Crc32, MatchesZlibAtEveryLengthAndAlignment) {
  // Every length across the one-block, four-block and tail paths, from
  // every offset into a cache line.
  const std::string bytes = noise(1200 + 64, 7);
  for (std::size_t offset = 0; offset < 64; offset += 3) {
    for (std::size_t n = 0; n <= 1200; ++n) {
      const std::string_view part(bytes.data() + offset, n);
      ASSERT_EQ(Crc32::of(part), Crc32::byZlib(part)) << "length " << n << " at offset " << offset;
    }
  }
  // A large text, and bytes that are all ones (the register's own value).
  const std::string large = noise(std::size_t{3} << 20, 11);
  EXPECT_EQ(Crc32::of(large), Crc32::byZlib(large));
  const std::string ones(4099, '\xff');
  EXPECT_EQ(Crc32::of(ones), Crc32::byZlib(ones));
}

TEST(Crc32, ContinuesTheCrcOfTheBytesBefore) {
  const std::string bytes = noise(700, 3);
  const std::string_view all(bytes);
  for (std::size_t cut : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 350u, 700u}) {
    const std::uint32_t head = Crc32::of(all.substr(0, cut));
    EXPECT_EQ(Crc32::of(all.substr(cut), head), Crc32::byZlib(all)) << "cut at " << cut;
  }
  // A register other than zero's.
  EXPECT_EQ(Crc32::of(all.substr(0, 100), 0x12345678u), Crc32::byZlib(all.substr(0, 100), 0x12345678u));
}

}  // namespace
