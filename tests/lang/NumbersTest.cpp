/*
 * Pins how doubles become text and how doubles and 64-bit integers become lang::Int values, mostly
 * through tables that pair an input with its exact result. Each row of the real conversion table
 * goes through both toInt and saturateReal, so the wrapped and the held result stand side by side.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "lang/Int.hpp"
#include "lang/IntSaturate.hpp"
#include "lang/NumberText.hpp"

namespace {

TEST(NumberText, FollowsShortestRoundTripLayout) {
  struct Case {
    double v;
    const char* text;
  };
  // Rows sit on both sides of each switch of layout: 1e20 is written out but 1e21 takes an
  // exponent, and 0.000001 stays decimal but 1e-7 does not. Negative zero loses its sign.
  const Case cases[] = {
      {0.0, "0"},       {-0.0, "0"},          {17.8, "17.8"},        {1.0, "1"},
      {-3.0, "-3"},     {0.1 + 0.2, "0.30000000000000004"},          {1e21, "1e+21"},
      {1e20, "100000000000000000000"},        {1e-7, "1e-7"},        {0.000001, "0.000001"},
      {123456.789, "123456.789"},             {1.5e300, "1.5e+300"}, {-2.5e-10, "-2.5e-10"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},             {HUGE_VAL, "Infinity"},
      {-HUGE_VAL, "-Infinity"},               {4294967296.0, "4294967296"},
  };
  for (const auto& c : cases) EXPECT_EQ(lang::numberToText(c.v), c.text) << c.text;
}

// Both conversions cut toward zero; past the 32-bit range toInt wraps and
// saturateReal holds at the nearer end.
TEST(IntConversion, CutsTowardZeroAndWrapsOrHolds) {
  constexpr lang::Int kMax = 2147483647;
  // The literal 2147483648 does not fit a 32-bit int, so the minimum is reached by a subtraction
  // that stays in range.
  constexpr lang::Int kMin = -2147483647 - 1;
  struct Case {
    double v;
    lang::Int wrapped, held;
  };
  // Wrapping works modulo 2^32 after the cut: 4294967301 leaves 5, and -2147483649 comes round to
  // kMax. NaN gives 0 both ways.
  const Case cases[] = {
      {1.9, 1, 1},
      {-1.9, -1, -1},
      {2147483647.0, kMax, kMax},
      {2147483648.0, kMin, kMax},
      {2147483647.9, kMax, kMax},
      {std::nextafter(2147483647.0, 0.0), 2147483646, 2147483646},
      {-2147483648.0, kMin, kMin},
      {-2147483648.9, kMin, kMin},
      {-2147483649.0, kMax, kMin},
      {std::nextafter(-2147483648.0, 0.0), -2147483647, -2147483647},
      {-0.5, 0, 0},
      {-0.0, 0, 0},
      {4294967296.0 + 5, 5, kMax},
      {-4294967296.0 - 5, -5, kMin},
      {1e20, static_cast<lang::Int>(1661992960), kMax},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {HUGE_VAL, 0, kMax},
      {-HUGE_VAL, 0, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lang::toInt(c.v), c.wrapped) << c.v;
    EXPECT_EQ(lang::saturateReal(c.v), c.held) << c.v;
  }
  // The exact 64-bit form holds the same way.
  const struct {
    std::int64_t v;
    lang::Int held;
  } exact[] = {{std::int64_t{kMax}, kMax}, {std::int64_t{kMax} + 1, kMax}, {std::int64_t{kMin}, kMin},
               {std::int64_t{kMin} - 1, kMin}, {-5, -5}, {std::numeric_limits<std::int64_t>::min(), kMin}};
  for (const auto& c : exact) EXPECT_EQ(lang::saturate(c.v), c.held) << c.v;
}

TEST(IntConversion, ArithmeticWraps) {
  EXPECT_EQ(lang::wrapAdd(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(lang::wrapSub(-2147483647 - 1, 1), 2147483647);
  EXPECT_EQ(lang::wrapMul(65536, 65536), 0);
  // Negating the minimum gives 2^31, which wraps back to the minimum.
  EXPECT_EQ(lang::wrapNeg(-2147483647 - 1), -2147483647 - 1);
}

}  // namespace
