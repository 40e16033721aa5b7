// The fixed-point conversion of matrix components and the identity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "velmiro/animation/parts/IntMatrix.hpp"

namespace velmiro::animation::parts {
namespace {

TEST(IntMatrix, FloatToIntClampsThenNudgesAndCutsTowardZero) {
  struct Case {
    double value;
    lang::Int expected;
  };
  const Case cases[] = {
      {1.0, 4096},
      {0.1, 409},
      {-0.1, -409},
      {4095.99999999996 / 4096, 4096},  // within 1e-10 below the next unit
      {-4095.99999999996 / 4096, -4096},
      {4095.9999 / 4096, 4095},
      {0.0, 0},
      {1000000.0, 2147483647},
      {-1000000.0, -2147483647 - 1},
      {2147483647.0 / 4096, 2147483647},
      {std::numeric_limits<double>::infinity(), 2147483647},
      {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IntMatrix::floatToInt(c.value), c.expected) << c.value;
}

TEST(IntMatrix, IdentityIsFreshAndReadsAsUnits) {
  const Ref<IntMatrix> a = IntMatrix::getIdentity();
  const Ref<IntMatrix> b = IntMatrix::getIdentity();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->sameComponents(4096, 0, 0, 4096, 0, 0));
  EXPECT_EQ(a->get_a(), 1.0);
  EXPECT_EQ(a->get_d(), 1.0);
  const IntMatrix m(2048, -4096, 1, 0, 409600, -6144);
  EXPECT_EQ(m.get_a(), 0.5);
  EXPECT_EQ(m.get_b(), -1.0);
  EXPECT_EQ(m.get_c(), 1.0 / 4096);
  EXPECT_EQ(m.get_tx(), 100.0);
  EXPECT_EQ(m.get_ty(), -1.5);
}

}  // namespace
}  // namespace velmiro::animation::parts
