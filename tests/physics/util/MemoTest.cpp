// The memos of the deterministic functions give, for every argument in a
// sequence, the very bits of a fresh call: repeats, alternations that keep
// both entries busy, a third angle that evicts the older entry, the two
// zeros and NaN (keyed by bits, so neither collides with a number).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "physics/util/SqrtMemo.hpp"
#include "physics/util/TrigMemo.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace {

using physics::util::SqrtMemo;
using physics::util::TrigMemo;
using vavuzav::common::math::MathFixed;

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSequence[] = {0.0,  0.0,  -0.0, 0.0, 0.3,    1500.15, 0.3,  1500.15, 0.3, -2.5, 1500.15,
                                -2.5, 0.3,  0.3,  kNaN, kNaN, 0.0,    7e6,     -7e6, 7e6,     1.0, 1.0};

TEST(Memo, EveryAnswerIsTheBitsOfAFreshCall) {
  TrigMemo trig;
  SqrtMemo root;
  for (const double a : kSequence) {
    const TrigMemo::CosSin t = trig.of(a);
    EXPECT_EQ(bits(t.cos), bits(MathFixed::cos(a))) << a;
    EXPECT_EQ(bits(t.sin), bits(MathFixed::sin(a))) << a;
    const double x = a < 0 ? -a : a;
    const double r = root.of(x);
    if (x != x) {
      EXPECT_NE(r, r);
    } else {
      EXPECT_EQ(bits(r), bits(MathFixed::sqrt(x))) << x;
    }
  }
}

}  // namespace
