// The order keys of doubles against the double comparisons themselves.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "velmiro/animation/parts/DoubleOrder.hpp"

namespace velmiro::animation::parts {
namespace {

TEST(DoubleOrder, KeysCompareAsTheDoublesDo) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  // The values ascend, with neighbours one representable step apart around -1, 0 and 0.3, where a
  // key off by one would show.
  const double values[] = {-inf, -1e300, -1.5, -1.0, std::nextafter(-1.0, 0.0), -tiny, -0.0, 0.0, tiny,
                           std::numeric_limits<double>::min(), 0.1, 0.3, std::nextafter(0.3, 1.0), 1.0,
                           std::numeric_limits<double>::max(), inf};
  // Every value meets every other in both orders, and itself. Testing <= and < together also fixes
  // equality: -0.0 and 0.0 are <= both ways and < neither way, so they must share one key.
  for (const double a : values) {
    for (const double b : values) {
      EXPECT_EQ(a <= b, DoubleOrder::of(a) <= DoubleOrder::of(b)) << a << " " << b;
      EXPECT_EQ(a < b, DoubleOrder::of(a) < DoubleOrder::of(b)) << a << " " << b;
    }
  }
}

TEST(DoubleOrder, NaNsOfEitherSignAndEveryPayloadAreTold) {
  struct Case {
    std::uint64_t bits;
    bool nan;
  };
  // A NaN has all exponent bits set and a fraction that is not zero. So 0x7FF0000000000001 is one,
  // while 0x7FF0000000000000 is infinity and 0x7FEFFFFFFFFFFFFF the largest finite value.
  const Case cases[] = {
      {0x7FF8000000000000u, true},  {0xFFF8000000000000u, true},  {0x7FF0000000000001u, true},
      {0xFFFFFFFFFFFFFFFFu, true},  {0x7FF0000000000000u, false}, {0xFFF0000000000000u, false},
      {0x0000000000000000u, false}, {0x8000000000000000u, false}, {0x7FEFFFFFFFFFFFFFu, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleOrder::isNan(c.bits), c.nan) << std::hex << c.bits;
    EXPECT_EQ(DoubleOrder::isNan(c.bits), std::isnan(std::bit_cast<double>(c.bits))) << std::hex << c.bits;
  }
}

}  // namespace
}  // namespace velmiro::animation::parts
