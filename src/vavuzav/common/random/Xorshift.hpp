#pragma once
// The game logic's random generator: a 32-bit xorshift with the shift
// triple 13, 17, 15, whose whole state is one integer, so that it is saved
// and restored with the logic status and continues its sequence.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace vavuzav::common::random {

class Xorshift final : public RandomNumberGenerator, public RandomConversions {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.random.Xorshift";
  // Stands in for a seed of 0, which would stay 0 for ever.
  static constexpr lang::Int kZeroSeedReplacement = static_cast<lang::Int>(0x92D68CA2u);

  // Seeds, then draws and discards one value.
  explicit Xorshift(lang::Int seed = 0);
  // The generator with this state as it was saved: nothing is drawn. A
  // stored state of 0 (never produced by a generator) would repeat 0 for
  // ever, so it is read as the zero-seed replacement.
  static Xorshift restore(lang::Int randomNum) noexcept;

  lang::Int randomNum() const noexcept { return randomNum_; }
  // The serialized field: a read-back generator continues from this state.
  auto tie() const { return std::tie(randomNum_); }

  std::uint32_t randomUInt() noexcept;
  double randomFloat() override { return toFloat(randomUInt()); }
  double randomRangeFloat(double min, double max) override { return toRangeFloat(randomUInt(), min, max); }
  lang::Int randomRange(lang::Int min, lang::Int max) override { return toRange(randomUInt(), min, max); }

  friend bool operator==(const Xorshift& a, const Xorshift& b) noexcept { return a.randomNum_ == b.randomNum_; }

 private:
  struct NoDraw {};
  Xorshift(NoDraw, lang::Int state) noexcept : randomNum_(state) {}
  lang::Int randomNum_;
};

}  // namespace vavuzav::common::random
