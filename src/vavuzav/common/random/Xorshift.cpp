/*
 * Advances one 32-bit word that is both the value returned and the next state.
 */
#include "vavuzav/common/random/Xorshift.hpp"

namespace vavuzav::common::random {

Xorshift::Xorshift(lang::Int seed) : randomNum_(seed == 0 ? kZeroSeedReplacement : seed) { randomUInt(); }

Xorshift Xorshift::restore(lang::Int randomNum) noexcept {
  return Xorshift(NoDraw{}, randomNum == 0 ? kZeroSeedReplacement : randomNum);
}

std::uint32_t Xorshift::randomUInt() noexcept {
  // Unsigned, so the right shift brings in zeros and not copies of the sign bit.
  auto x = static_cast<std::uint32_t>(randomNum_);
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 15;
  randomNum_ = static_cast<lang::Int>(x);
  return x;
}

}  // namespace vavuzav::common::random
