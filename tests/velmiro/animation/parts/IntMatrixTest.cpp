// The fixed-point conversion of matrix components and the identity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
      {2147483646.5 / 4096, 2147483646},  // the nudge is lost this far out
      {-2147483647.5 / 4096, -2147483647},
      {-2147483648.0 / 4096, -2147483647 - 1},
      {-2147483648.5 / 4096, -2147483647 - 1},
      {-0.0, 0},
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

// The comparison reads the components two at a time, so each one, and
// each half of a pair, must still decide alone.
TEST(IntMatrix, SameComponentsTellsEveryComponentApart) {
  const IntMatrix m(4096, -1, 7, INT32_MIN, INT32_MAX, 0);
  // The components lie in pairs with nothing between them.
  const auto at = [](const lang::Int& c) { return reinterpret_cast<std::uintptr_t>(&c); };
  EXPECT_EQ(at(m.intB), at(m.intA) + sizeof(lang::Int));
  EXPECT_EQ(at(m.intD), at(m.intC) + sizeof(lang::Int));
  EXPECT_EQ(at(m.intTy), at(m.intTx) + sizeof(lang::Int));
  const lang::Int same[6] = {4096, -1, 7, INT32_MIN, INT32_MAX, 0};
  EXPECT_TRUE(m.sameComponents(same[0], same[1], same[2], same[3], same[4], same[5]));
  for (int k = 0; k < 6; ++k) {
    for (const lang::Int flip : {1, INT32_MIN, -1}) {
      lang::Int v[6] = {same[0], same[1], same[2], same[3], same[4], same[5]};
      v[k] ^= flip;
      EXPECT_FALSE(m.sameComponents(v[0], v[1], v[2], v[3], v[4], v[5])) << k << " " << flip;
      EXPECT_FALSE(m.sameComponents(IntMatrix(v[0], v[1], v[2], v[3], v[4], v[5]))) << k << " " << flip;
    }
  }
  // Swapped neighbours are not the same matrix.
  EXPECT_FALSE(IntMatrix(1, 2, 0, 0, 0, 0).sameComponents(2, 1, 0, 0, 0, 0));
}

}  // namespace
}  // namespace velmiro::animation::parts
