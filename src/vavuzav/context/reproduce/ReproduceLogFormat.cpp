#include "vavuzav/context/reproduce/ReproduceLogFormat.hpp"

#include <charconv>
#include <cstddef>

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VZ_CRC_FOLD 1
#else
#define VZ_CRC_FOLD 0
#endif

#include "jp/tenu/util/TenuError.hpp"
#include "lang/NumberText.hpp"

namespace vavuzav::context::reproduce {

namespace {

#if VZ_CRC_FOLD
#define VZ_CRC_TARGET __attribute__((target("pclmul,sse4.1")))

VZ_CRC_TARGET inline __m128i load(const unsigned char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// x folded over the distance of the constants k, then the next block added.
VZ_CRC_TARGET inline __m128i fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), next);
}

// Every recorded input's line carries the CRC of its payload: zlib's
// table-driven loop took about three instructions a byte, a tenth of the
// cost of writing an input. Folding the payload sixty-four bytes at a time
// with carry-less multiplication gives the same CRC-32 (zlib's reflected
// polynomial) for a fraction of that. `crc` is the inverted register, as
// zlib keeps it between calls; `n` is a multiple of 16, at least 64.
VZ_CRC_TARGET std::uint32_t foldCrc(std::uint32_t crc, const unsigned char* p, std::size_t n) {
  alignas(16) static constexpr std::uint64_t kFold512[] = {0x0154442bd4, 0x01c6e41596};
  alignas(16) static constexpr std::uint64_t kFold128[] = {0x01751997d0, 0x00ccaa009e};
  alignas(16) static constexpr std::uint64_t kFold64[] = {0x0163cd6124, 0x0000000000};
  alignas(16) static constexpr std::uint64_t kBarrett[] = {0x01db710641, 0x01f7011641};
  __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i x2 = load(p + 16);
  __m128i x3 = load(p + 32);
  __m128i x4 = load(p + 48);
  p += 64;
  n -= 64;
  __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold512));
  for (; n >= 64; p += 64, n -= 64) {
    x1 = fold(x1, k, load(p));
    x2 = fold(x2, k, load(p + 16));
    x3 = fold(x3, k, load(p + 32));
    x4 = fold(x4, k, load(p + 48));
  }
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(kFold128));
  x1 = fold(x1, k, x2);
  x1 = fold(x1, k, x3);
  x1 = fold(x1, k, x4);
  for (; n >= 16; p += 16, n -= 16) x1 = fold(x1, k, load(p));
  // 128 bits to 64, then Barrett's reduction to 32.
  const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
  x2 = _mm_clmulepi64_si128(x1, k, 0x10);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
  k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kFold64));
  x2 = _mm_srli_si128(x1, 4);
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), x2);
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
  x2 = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10), low32);
  x2 = _mm_clmulepi64_si128(x2, k, 0x00);
  x1 = _mm_xor_si128(x1, x2);
  return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool canFold() {
  static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return yes;
}
#endif

}  // namespace

std::string ReproduceLogFormat::headerLine() { return std::string(kHeader) + "\n"; }

std::uint32_t ReproduceLogFormat::checksum(std::string_view payload) {
  const auto* p = reinterpret_cast<const Bytef*>(payload.data());
  std::size_t n = payload.size();
  uLong crc = crc32(0L, Z_NULL, 0);
#if VZ_CRC_FOLD
  if (n >= 64 && canFold()) {
    const std::size_t folded = n & ~std::size_t{15};
    crc = ~foldCrc(~static_cast<std::uint32_t>(crc), p, folded) & 0xffffffffu;
    p += folded;
    n -= folded;
  }
#endif
  // The rest (or all) through zlib, which takes at most 4 GiB a call;
  // payloads are far below.
  crc = crc32(crc, p, static_cast<uInt>(n));
  return static_cast<std::uint32_t>(crc);
}

std::string_view ReproduceLogFormat::entryHead(lang::Int index, std::string_view payload, char (&room)[kMaxHeadBytes]) {
  if (index < 0 || index >= kMaxEntries) {
    throw jp::tenu::util::TenuError(kUnstorableCode, "A stored record/replay log holds at most " +
                                                         lang::intToText(kMaxEntries) + " entries; entry " +
                                                         lang::intToText(index) + " cannot be stored");
  }
  // Two scans for one byte each: a scan for either of two bytes looks each
  // payload byte up in the set of two, one call per byte.
  if (payload.empty() || payload.size() > kMaxPayloadBytes || payload.find('\n') != std::string_view::npos ||
      payload.find('\r') != std::string_view::npos) {
    std::string why = payload.empty() ? "it is empty"
                      : payload.size() > kMaxPayloadBytes
                          ? "it is longer than " + lang::intToText(static_cast<std::int64_t>(kMaxPayloadBytes)) +
                                " bytes"
                          : std::string("it holds a line break");
    throw jp::tenu::util::TenuError(kUnstorableCode, "Entry " + lang::intToText(index) +
                                                         " cannot be stored in the record/replay log: " + why);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  const std::uint32_t crc = checksum(payload);
  // At most eight digits (kMaxEntries), a space, eight hexadecimal digits
  // and a space.
  char* at = std::to_chars(room, room + kMaxHeadBytes, index).ptr;
  *at++ = ' ';
  for (int shift = 28; shift >= 0; shift -= 4) *at++ = kHex[(crc >> shift) & 0xF];
  *at++ = ' ';
  return std::string_view(room, static_cast<std::size_t>(at - room));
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
