// Digests of the deterministic math over a million inputs per function.
// The g++ and clang builds (and any optimisation level) must write
// identical files: battle replays on other devices depend on these bits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "support/Digest.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/MathExtended.hpp"
#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace {

using vavuzav::common::math::MathCompat;
using vavuzav::common::math::MathExtended;
using vavuzav::common::math::MathFixed;
namespace vm = vavuzav::common::math;

constexpr int kInputs = 1000000;

// A fixed stream of test inputs: every fourth one is an arbitrary bit
// pattern (NaNs, infinities, subnormals, huge values), the others are
// spread over [-range, range) at scales from 2^-20 to 1.
class Inputs {
 public:
  explicit Inputs(std::uint64_t seed, double range) : s_(seed), range_(range) {}
  double next() {
    const std::uint64_t r = step();
    if (++i_ % 4 == 0) return std::bit_cast<double>(r);
    const double unit = static_cast<double>(r >> 11) / 9007199254740992.0;  // [0, 1)
    const int scale = static_cast<int>(step() % 21);
    return (unit * 2 - 1) * range_ / static_cast<double>(1u << scale);
  }

 private:
  std::uint64_t step() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  std::uint64_t s_;
  double range_;
  int i_ = 0;
};

// NaN payloads and signs are not behaviour (they differ between CPUs and
// with the operand order a compiler picks), so every NaN counts as one.
void addValue(support::Digest& d, double v) { d.add(std::isnan(v) ? std::numeric_limits<double>::quiet_NaN() : v); }

void sweepUnary(const std::string& name, double range, const std::function<double(double)>& f) {
  support::Digest d("math_" + name);
  Inputs in(0x9E3779B97F4A7C15ull + name.size() * 0x632BE59BD9B4E019ull + static_cast<unsigned char>(name.back()),
            range);
  for (int i = 0; i < kInputs; ++i) addValue(d, f(in.next()));
  d.write();
}

TEST(Determinism, MathCompatUnary) {
  sweepUnary("compat_sin", 1000, MathCompat::sin);
  sweepUnary("compat_cos", 1000, MathCompat::cos);
  sweepUnary("compat_atan", 100, MathCompat::atan);
  sweepUnary("compat_sqrt", 1e6, MathCompat::sqrt);
  sweepUnary("compat_exp", 750, MathCompat::exp);
}

TEST(Determinism, MathCompatAtan2) {
  support::Digest d("math_compat_atan2");
  Inputs ys(1, 100), xs(2, 100);
  for (int i = 0; i < kInputs; ++i) {
    const double y = ys.next();
    addValue(d, MathCompat::atan2(y, xs.next()));
  }
  d.write();
}

TEST(Determinism, MathFixedAndTolerantHelpers) {
  sweepUnary("fixed_cut", 1e4, MathFixed::fixedFloat);
  sweepUnary("fixed_sin", 1000, MathFixed::sin);
  sweepUnary("fixed_cos", 1000, MathFixed::cos);
  sweepUnary("fixed_sqrt", 1e6, MathFixed::sqrt);
  sweepUnary("fixed_floor", 1e4, [](double x) { return static_cast<double>(MathFixed::floor(x)); });
  sweepUnary("tolerant_floor", 1e4, [](double x) { return static_cast<double>(vm::tolerantFloor(x)); });
  sweepUnary("tolerant_trunc", 1e4, [](double x) { return static_cast<double>(vm::tolerantTrunc(x)); });
  sweepUnary("normalize_angle", 100, MathExtended::normalizeAngle);
  support::Digest d("math_fixed_atan2");
  Inputs ys(3, 100), xs(4, 100);
  for (int i = 0; i < kInputs; ++i) {
    const double y = ys.next();
    addValue(d, MathFixed::atan2(y, xs.next()));
  }
  d.write();
}

}  // namespace
