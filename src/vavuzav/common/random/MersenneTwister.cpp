#include "vavuzav/common/random/MersenneTwister.hpp"

namespace vavuzav::common::random {

MersenneTwister::MersenneTwister(lang::Int seed) : seed_(seed) {
  mt_[0] = static_cast<std::uint32_t>(seed);
  for (std::uint32_t i = 1; i < LENGTH; ++i) mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + i;
  index_ = 0;
  for (int i = 0; i < LENGTH; ++i) randomUInt();
}

std::uint32_t MersenneTwister::randomUInt() noexcept {
  constexpr auto upper = static_cast<std::uint32_t>(UPPER_MASK);
  constexpr auto lower = static_cast<std::uint32_t>(LOWER_MASK);
  // The index stays in [0, LENGTH): the next one and the one 397 ahead
  // wrap by a comparison, not a division (a draw is made for every random
  // choice of the game).
  const int i = index_;
  std::uint32_t y = mt_[i];
  index_ = i + 1 == LENGTH ? 0 : i + 1;
  const int ahead = i < LENGTH - 397 ? i + 397 : i + 397 - LENGTH;
  const std::uint32_t z = (y & upper) | (mt_[index_] & lower);
  mt_[i] = mt_[ahead] ^ (z >> 1) ^ ((z & 1u) != 0 ? 0x9908B0DFu : 0u);
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace vavuzav::common::random
