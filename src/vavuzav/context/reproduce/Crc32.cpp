#include "vavuzav/context/reproduce/Crc32.hpp"

#include <cstddef>
#include <cstring>

#include <zlib.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VZ_CRC32_FOLDS 1
#include <immintrin.h>
#else
#define VZ_CRC32_FOLDS 0
#endif

namespace vavuzav::context::reproduce {

namespace {

#if VZ_CRC32_FOLDS
// The folding constants of the reflected polynomial: x^(4*128+32),
// x^(4*128-32) (four blocks ahead), x^(128+32), x^(128-32) (one block
// ahead) and x^64 modulo P, each reflected and shifted left by one; then P
// itself (33 bits) and the quotient x^64 / P for the last reduction
// (Barrett's).
constexpr long long kFourAhead[2] = {0x0154442bd4, 0x01c6e41596};
constexpr long long kOneAhead[2] = {0x01751997d0, 0x00ccaa009e};
constexpr long long kTo32 = 0x0163cd6124;
constexpr long long kPolyAndQuotient[2] = {0x01db710641, 0x01f7011641};

#define VZ_CRC32_TARGET [[gnu::target("pclmul,sse4.1")]]

// The block `x` carried `k` blocks further: congruent to x * x^(128 k).
VZ_CRC32_TARGET inline __m128i carried(__m128i x, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

VZ_CRC32_TARGET inline __m128i load(const unsigned char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The register after `n` bytes (at least sixteen) from the register
// `state` (a CRC before its final complement).
VZ_CRC32_TARGET std::uint32_t fold(const unsigned char* p, std::size_t n, std::uint32_t state) {
  const __m128i oneAhead = _mm_set_epi64x(kOneAhead[1], kOneAhead[0]);
  // The register enters as the first four bytes' complement.
  __m128i x = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(state)));
  p += 16;
  n -= 16;
  if (n >= 48) {
    // Four blocks side by side, each carried four blocks ahead at a time:
    // the multiplications of one do not wait for another's.
    const __m128i fourAhead = _mm_set_epi64x(kFourAhead[1], kFourAhead[0]);
    __m128i x2 = load(p), x3 = load(p + 16), x4 = load(p + 32);
    p += 48;
    n -= 48;
    for (; n >= 64; p += 64, n -= 64) {
      x = _mm_xor_si128(carried(x, fourAhead), load(p));
      x2 = _mm_xor_si128(carried(x2, fourAhead), load(p + 16));
      x3 = _mm_xor_si128(carried(x3, fourAhead), load(p + 32));
      x4 = _mm_xor_si128(carried(x4, fourAhead), load(p + 48));
    }
    x = _mm_xor_si128(carried(x, oneAhead), x2);
    x = _mm_xor_si128(carried(x, oneAhead), x3);
    x = _mm_xor_si128(carried(x, oneAhead), x4);
  }
  for (; n >= 16; p += 16, n -= 16) x = _mm_xor_si128(carried(x, oneAhead), load(p));
  if (n != 0) {
    // The last 1..15 bytes t after the block x: x t is the bytes 0^(16-n)
    // x[0, n) (leading zeros change no remainder) followed by the block
    // x[n, 16) t, so the first is carried one block onto the second.
    alignas(16) unsigned char room[48] = {};
    _mm_store_si128(reinterpret_cast<__m128i*>(room + 16), x);
    std::memcpy(room + 32, p, n);
    x = _mm_xor_si128(carried(load(room + n), oneAhead), load(room + 16 + n));
  }
  // 128 bits to 64, then to 32 (Barrett), as zlib's register.
  const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
  x = _mm_xor_si128(_mm_srli_si128(x, 8), _mm_clmulepi64_si128(x, oneAhead, 0x10));
  x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), _mm_set_epi64x(0, kTo32), 0x00),
                    _mm_srli_si128(x, 4));
  const __m128i pq = _mm_set_epi64x(kPolyAndQuotient[1], kPolyAndQuotient[0]);
  __m128i t = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), pq, 0x10), low32);
  x = _mm_xor_si128(x, _mm_clmulepi64_si128(t, pq, 0x00));
  return static_cast<std::uint32_t>(_mm_extract_epi32(x, 1));
}

bool detectFolding() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}
#endif

}  // namespace

std::uint32_t Crc32::byZlib(std::string_view bytes, std::uint32_t crc) noexcept {
  // zlib takes at most 4 GiB a call.
  uLong c = crc;
  const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
  for (std::size_t left = bytes.size(); left != 0;) {
    const std::size_t n = left < (std::size_t{1} << 30) ? left : (std::size_t{1} << 30);
    c = crc32(c, p, static_cast<uInt>(n));
    p += n;
    left -= n;
  }
  return static_cast<std::uint32_t>(c);
}

bool Crc32::folds() noexcept {
#if VZ_CRC32_FOLDS
  static const bool yes = detectFolding();
  return yes;
#else
  return false;
#endif
}

std::uint32_t Crc32::of(std::string_view bytes, std::uint32_t crc) noexcept {
#if VZ_CRC32_FOLDS
  if (bytes.size() >= 16 && folds())
    return ~fold(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), ~crc);
#endif
  return byZlib(bytes, crc);
}

}  // namespace vavuzav::context::reproduce
