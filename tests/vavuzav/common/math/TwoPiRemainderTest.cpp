// The fast remainder against the exact one of the library, bit for bit:
// near every multiple of 2 pi (where a quotient computed in doubles can be
// one off), at the edges of the fast range, and over a spread of sizes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/TwoPiRemainder.hpp"

namespace {

using vavuzav::common::math::MathCompat;
using vavuzav::common::math::remainderOfTwoPi;

constexpr double kTwoPi = MathCompat::P_2_PI;

// Every case against std::fmod; NaN matches NaN, everything else by bits.
void expectSameAsFmod(const std::vector<double>& cases) {
  int failures = 0;
  for (const double a : cases) {
    const double want = std::fmod(a, kTwoPi);
    const double got = remainderOfTwoPi(a);
    const bool same = std::isnan(want) ? std::isnan(got) : std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want);
    if (!same && ++failures <= 10) ADD_FAILURE() << std::hexfloat << "a " << a << ": " << got << " where " << want;
  }
  EXPECT_EQ(failures, 0);
}

TEST(TwoPiRemainder, EdgesOfTheFastRangeAndSpecialValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double limit = 0x1p20 * kTwoPi;
  expectSameAsFmod({0.0, 0x1p-1074, 1.0, std::nextafter(kTwoPi, 0.0), kTwoPi, std::nextafter(kTwoPi, kInf),
                    2 * kTwoPi, 1500.0, std::nextafter(limit, 0.0), limit, std::nextafter(limit, kInf), 1e300,
                    kInf, std::numeric_limits<double>::quiet_NaN()});
}

TEST(TwoPiRemainder, NearEveryMultipleAndPowerOfTwoMultiple) {
  std::vector<double> cases;
  auto around = [&](double centre) {
    double x = centre;
    for (int i = 0; i < 4; ++i) x = std::nextafter(x, 0.0);
    for (int i = 0; i < 9; ++i, x = std::nextafter(x, std::numeric_limits<double>::infinity())) cases.push_back(x);
  };
  for (int n = 1; n <= 5000; ++n) around(n * kTwoPi);
  for (int k = 0; k <= 21; ++k) around(std::ldexp(kTwoPi, k));
  expectSameAsFmod(cases);
}

TEST(TwoPiRemainder, SpreadOfSizes) {
  std::mt19937_64 random(37);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> cases;
  for (const double scale : {4 * kTwoPi, 100.0, 2000.0, 0x1p20 * kTwoPi, 1e9}) {
    for (int i = 0; i < 50000; ++i) cases.push_back(unit(random) * scale);
  }
  expectSameAsFmod(cases);
}

}  // namespace
