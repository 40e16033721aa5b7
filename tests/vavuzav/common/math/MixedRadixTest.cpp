// Mixed-radix composition: the exact value while it fits 64 bits, the
// value 32-bit wrapping arithmetic gives, and the caller's own text for a
// part count that does not fit the radixes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/math/MixedRadix.hpp"

namespace {

using vavuzav::common::math::composeMixedRadix;
using Ints = std::vector<lang::Int>;

TEST(MixedRadix, ComposesExactlyAndWrapped) {
  const struct {
    Ints radixes;
    Ints parts;
    std::optional<std::int64_t> exact;
    lang::Int wrapped;
  } cases[] = {
      {{}, {7}, 7, 7},
      {{1000, 1000}, {1, 2, 3}, 1002003, 1002003},
      {{1000}, {1, 1000}, 2000, 2000},
      {{1000}, {-1, 5}, -995, -995},
      // Leaves 32 bits: the exact value, and the wrapped one of the old
      // 32-bit steps ((2147 * 1000 + 484) * 1000 wraps to -2147483296).
      {{1000, 1000}, {2147, 484, 0}, 2147484000LL, -2147483296},
      // 2^31 - 1 is still within 32 bits after the last step.
      {{1000}, {2147483, 647}, 2147483647LL, 2147483647},
      // A step beyond 64 bits leaves no exact value; the wrapped value stays
      // the 32-bit one: 2147483647^3 is 2147483647 modulo 2^32.
      {{2147483647, 2147483647, 2147483647}, {1, 0, 0, 0}, std::nullopt, 2147483647},
  };
  for (const auto& c : cases) {
    const auto v = composeMixedRadix(c.radixes, c.parts, "count");
    EXPECT_EQ(v.exact, c.exact) << c.parts.size();
    EXPECT_EQ(v.wrapped, c.wrapped) << c.parts.size();
  }
}

TEST(MixedRadix, APartCountThatDoesNotFitRaisesTheCallersText) {
  for (const Ints& parts : {Ints{}, Ints{1}, Ints{1, 2, 3, 4}}) {
    try {
      composeMixedRadix(Ints{1000, 1000}, parts, "three parts, please");
      ADD_FAILURE() << parts.size();
    } catch (const lang::TextError& e) {
      EXPECT_EQ(std::string(e.what()), "three parts, please");
    }
  }
}

}  // namespace
