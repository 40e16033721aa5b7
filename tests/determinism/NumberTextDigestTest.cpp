// Digest of number texts and integer conversions over a large sweep; the
// clang and g++ builds must write identical files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "support/Digest.hpp"

namespace {

TEST(Determinism, NumberTextAndConversion) {
  support::Digest d("number_text");
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 200000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    double v;
    std::memcpy(&v, &x, sizeof v);
    d.add(lang::numberToText(v));
    d.add(lang::toInt(v));
  }
  d.write();
}

}  // namespace
