#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"

namespace {

TEST(NumberText, FollowsShortestRoundTripLayout) {
  struct Case {
    double v;
    const char* text;
  };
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

TEST(IntConversion, CutsTowardZeroAndWraps) {
  struct Case {
    double v;
    lang::Int expected;
  };
  const Case cases[] = {
      {1.9, 1},
      {-1.9, -1},
      {2147483647.0, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {2147483647.9, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-2147483648.9, -2147483647 - 1},
      {-2147483649.0, 2147483647},
      {-0.5, 0},
      {4294967296.0 + 5, 5},
      {-4294967296.0 - 5, -5},
      {1e20, static_cast<lang::Int>(1661992960)},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {HUGE_VAL, 0},
      {-HUGE_VAL, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(lang::toInt(c.v), c.expected) << c.v;
}

TEST(IntConversion, ArithmeticWraps) {
  EXPECT_EQ(lang::wrapAdd(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(lang::wrapSub(-2147483647 - 1, 1), 2147483647);
  EXPECT_EQ(lang::wrapMul(65536, 65536), 0);
  EXPECT_EQ(lang::wrapNeg(-2147483647 - 1), -2147483647 - 1);
}

}  // namespace
