// Every product is rounded before it is added: a compiler that contracts
// a * b + c into one fused multiply-add (aarch64 compilers do where the
// flags let them) rounds once instead of twice and gives other bits than
// every other build. The operands are read through volatile so that the
// expression is compiled, not folded.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

TEST(Determinism, ProductsAreRoundedBeforeTheyAreAdded) {
  // (1 + 2^-30)(1 - 2^-30) = 1 - 2^-60, which rounds to 1: adding -1 or
  // taking 1 either way leaves +0, where a fused operation leaves 2^-60
  // or -2^-60.
  volatile double a = 1 + 0x1p-30;
  volatile double b = 1 - 0x1p-30;
  volatile double one = 1;
  volatile double minusOne = -1;
  const double results[] = {a * b + minusOne, a * b - one, one - a * b};
  for (const double r : results) EXPECT_EQ(std::bit_cast<std::uint64_t>(r), 0u) << r;
}

}  // namespace
