// The expected drop number: the integer product first, wrapping as 32-bit
// integers do, then the real factor and the divisor.
#include <gtest/gtest.h>

#include "vavuzav/common/data/quest/reward/ExpectedDropNumberCalculator.hpp"

namespace {

using vavuzav::common::data::quest::reward::ExpectedDropNumberCalculator;

TEST(ExpectedDropNumberCalculator, Calculate) {
  EXPECT_EQ(ExpectedDropNumberCalculator::calculate(3, 2, 0.5, 4), 0.75);
  // 65,536 x 65,536 wraps to 0 as a 32-bit product.
  EXPECT_EQ(ExpectedDropNumberCalculator::calculate(65'536, 65'536, 1, 1), 0);
}

}  // namespace
