#pragma once
// MT19937 with its reference seeding: the values drawn after construction
// are the reference generator's 32-bit outputs for the same seed.
#include <array>
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::random {

class MersenneTwister final : public RandomNumberGenerator, public RandomConversions {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.random.MersenneTwister";
  static constexpr int LENGTH = 624;

  // The upper bit and the lower 31 bits of a word, as the twist splits it.
  static constexpr lang::Int UPPER_MASK = static_cast<lang::Int>(0x80000000u);
  static constexpr lang::Int LOWER_MASK = 0x7FFFFFFF;

  // Seeds the state and runs through the first 624 values, so that the
  // first value a caller draws is the reference generator's first output.
  explicit MersenneTwister(lang::Int seed = 0);

  lang::Int seed() const noexcept { return seed_; }
  int index() const noexcept { return index_; }

  std::uint32_t randomUInt() noexcept;
  double randomFloat() override { return toFloat(randomUInt()); }
  double randomRangeFloat(double min, double max) override { return toRangeFloat(randomUInt(), min, max); }
  lang::Int randomRange(lang::Int min, lang::Int max) override { return toRange(randomUInt(), min, max); }

 private:
  lang::Int seed_;
  std::array<std::uint32_t, LENGTH> mt_{};
  int index_ = 0;
};

}  // namespace vavuzav::common::random
