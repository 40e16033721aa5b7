#include "velmiro/animation/parts/PartsAnimationMovieElementPlace.hpp"

namespace velmiro::animation::parts {

namespace {

// The words step as unsigned 32-bit values; the sums and products wrap.
std::uint32_t add(std::uint32_t a, std::uint32_t b) noexcept {
  return static_cast<std::uint32_t>(lang::wrapAdd(static_cast<lang::Int>(a), static_cast<lang::Int>(b)));
}
std::uint32_t mul(std::uint32_t a, std::uint32_t b) noexcept {
  return static_cast<std::uint32_t>(lang::wrapMul(static_cast<lang::Int>(a), static_cast<lang::Int>(b)));
}

}  // namespace

double PartsAnimationMovieElementPlace::next(double place, lang::Int index) noexcept {
  // A place is a whole number below 2^51: its 64-bit form is exact.
  const auto whole = static_cast<std::uint64_t>(place);
  std::uint32_t high = static_cast<std::uint32_t>(whole >> 32);
  std::uint32_t low = static_cast<std::uint32_t>(whole);
  low ^= static_cast<std::uint32_t>(index);
  const std::uint32_t lo16 = low & 0xFFFFu;
  const std::uint32_t hi16 = low >> 16;
  const std::uint32_t a = mul(lo16, primeLow);
  const std::uint32_t b = mul(hi16, primeLow);
  const std::uint32_t c = mul(hi16, primeHigh);
  // The shifted b goes in twice, into each word.
  const std::uint32_t bLow = b << 16;
  const std::uint32_t bHigh = b >> 16;
  low = add(add(add(low, a), bLow), bLow);
  high = add(add(add(high, c), bHigh), bHigh);
  return static_cast<double>(low) + static_cast<double>(high & 0x7FFFFu) * 4294967296.0;
}

}  // namespace velmiro::animation::parts
