/*
 * Pins the exact output of the two generators, the conversion of a raw 32-bit value into a range
 * or a fraction, and the derivation of seeds from text. The generators are compared with fixed
 * values, and the Mersenne Twister also with std::mt19937. Both serve the RandomNumberGenerator
 * interface, whose draws must equal the static conversions applied to the raw stream. A change
 * that alters one number here changes each sequence replayed from a stored seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "vavuzav/common/random/MersenneTwister.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/common/random/RandomSeed.hpp"
#include "vavuzav/common/random/Xorshift.hpp"

namespace {

using vavuzav::common::random::MersenneTwister;
using vavuzav::common::random::RandomConversions;
using vavuzav::common::random::RandomNumberGenerator;
using vavuzav::common::random::RandomSeed;
using vavuzav::common::random::Xorshift;

constexpr lang::Int kIntMax = std::numeric_limits<lang::Int>::max();
constexpr lang::Int kIntMin = std::numeric_limits<lang::Int>::min();

TEST(Xorshift, FirstValuesAfterConstruction) {
  struct Case {
    lang::Int seed;
    std::uint32_t first[3];
  };
  // Seeds 0 and -1831433054 must give the same stream: a zero seed is replaced, as xorshift cannot
  // leave a state of 0.
  const Case cases[] = {
      {1, {1157628417u, 1158709409u, 269814307u}},
      {0, {3371835698u, 2675058524u, 1053936272u}},
      {-1831433054, {3371835698u, 2675058524u, 1053936272u}},
  };
  for (const auto& c : cases) {
    Xorshift x(c.seed);
    for (std::uint32_t v : c.first) EXPECT_EQ(x.randomUInt(), v) << c.seed;
  }
}

TEST(Xorshift, RestoredStateContinuesTheSequence) {
  Xorshift live(-940933545);
  for (int i = 0; i < 17; ++i) live.randomUInt();
  // The state is taken after 17 draws, so restore must continue from it unchanged rather than
  // treat it as a new seed.
  Xorshift restored = Xorshift::restore(live.randomNum());
  EXPECT_EQ(restored, live);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(restored.randomUInt(), live.randomUInt());
  // A state of 0 would repeat 0 for ever; it is read as the zero seed.
  Xorshift zero = Xorshift::restore(0);
  EXPECT_NE(zero.randomUInt(), 0u);
}

TEST(MersenneTwister, EqualsTheReferenceStream) {
  MersenneTwister first(5489);
  EXPECT_EQ(first.randomUInt(), 3499211612u);
  EXPECT_EQ(first.randomUInt(), 581869302u);
  EXPECT_EQ(first.randomUInt(), 3890346734u);
  // Several full twists, for seeds including those with the top bit set.
  for (lang::Int seed : {5489, 0, 1, -1, 123456789, kIntMin, kIntMax}) {
    MersenneTwister mt(seed);
    // The cast keeps the bits of a negative seed: -1 becomes 4294967295.
    std::mt19937 reference(static_cast<std::uint32_t>(seed));
    EXPECT_EQ(mt.seed(), seed);
    // More than three times LENGTH values, so the state array is regenerated repeatedly and errors
    // at its wrap-around show up.
    for (int i = 0; i < 3 * MersenneTwister::LENGTH + 5; ++i)
      ASSERT_EQ(mt.randomUInt(), reference()) << "seed " << seed << " draw " << i;
  }
}

TEST(RandomConversions, RangesAndEnds) {
  EXPECT_EQ(RandomConversions::toFloat(0), 0.0);
  // The value is divided by 2^32, so the largest input stays just below 1.
  EXPECT_EQ(RandomConversions::toFloat(4294967295u), 1.0 - 1.0 / 4294967296.0);
  EXPECT_EQ(RandomConversions::toFloat(2147483648u), 0.5);
  EXPECT_EQ(RandomConversions::toRangeFloat(2147483648u, 10, 20), 15.0);
  // Reversed ends are allowed; the middle of the range is 15 either way.
  EXPECT_EQ(RandomConversions::toRangeFloat(2147483648u, 20, 10), 15.0);
  struct Case {
    std::uint32_t u;
    lang::Int min, max, expected;
  };
  // The result is min plus the whole part of u * (max - min + 1) / 2^32. For 0..9, 1288490188
  // gives 2.999... and so 2, while 1288490189 just passes 3. From kIntMin to kIntMax the range has
  // 2^32 values, a count that does not fit in 32 bits.
  const Case cases[] = {
      {0u, 0, 9, 0},
      {4294967295u, 0, 9, 9},
      {2147483648u, 0, 9, 5},
      {4294967295u, 5, 5, 5},
      {0u, 0, kIntMax, 0},
      {4294967295u, 0, kIntMax, kIntMax},
      {4294967295u, kIntMin, kIntMax, kIntMax},
      {0u, kIntMin, kIntMax, kIntMin},
      {2147483648u, -10, -1, -5},
      {1288490188u, 0, 9, 2},
      {1288490189u, 0, 9, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RandomConversions::toRange(c.u, c.min, c.max), c.expected) << c.u << " " << c.min << " " << c.max;
}

// Every draw through the interface consumes exactly one 32-bit value,
// whatever the range, so streams stay aligned between devices.
template <class G>
void expectOneValuePerDraw(lang::Int seed) {
  // Two generators with one seed: a draw that took no value or two would shift the later pairs
  // apart.
  G viaInterface(seed), raw(seed);
  RandomNumberGenerator& rng = viaInterface;
  std::vector<double> got, expected;
  for (int i = 0; i < 50; ++i) {
    got.push_back(rng.randomRange(5, 5));
    expected.push_back(G::toRange(raw.randomUInt(), 5, 5));
    got.push_back(rng.randomRange(0, kIntMax));
    expected.push_back(G::toRange(raw.randomUInt(), 0, kIntMax));
    got.push_back(rng.randomFloat());
    expected.push_back(G::toFloat(raw.randomUInt()));
    got.push_back(rng.randomRangeFloat(-2.5, 7.5));
    expected.push_back(G::toRangeFloat(raw.randomUInt(), -2.5, 7.5));
  }
  EXPECT_EQ(got, expected);
  // Four values are pushed per round, so the stride of 4 lands on the randomRange(5, 5) draw, with
  // the other kinds at fixed offsets.
  for (std::size_t i = 0; i < got.size(); i += 4) {
    EXPECT_EQ(got[i], 5);
    EXPECT_GE(got[i + 1], 0);
    EXPECT_LT(got[i + 2], 1.0);
  }
}

TEST(RandomNumberGenerator, EachDrawConsumesOneValue) {
  expectOneValuePerDraw<Xorshift>(1234);
  expectOneValuePerDraw<MersenneTwister>(234324);
}

TEST(RandomSeed, FromTextAndShift) {
  struct Case {
    const char* text;
    lang::Int expected;
  };
  const Case cases[] = {
      {"abc", -1089046342},
      {"", 1120186595},
      {"日本語", -318082697},
      {"player-1", -1403642347},
  };
  for (const auto& c : cases) EXPECT_EQ(RandomSeed::fromString(c.text).value, c.expected) << c.text;
  // The shift wraps around at the end of the 32-bit range instead of overflowing: 2147483647 + 1
  // becomes -2147483648.
  EXPECT_EQ(RandomSeed::shift(RandomSeed::_new(kIntMax), 1), RandomSeed::_new(kIntMin));
  EXPECT_EQ(RandomSeed::shift(RandomSeed::_new(10), -15).value, -5);
}

}  // namespace
