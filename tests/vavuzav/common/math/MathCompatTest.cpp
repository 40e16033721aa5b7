// Bit-exact checks of the software math. Expected patterns come from an
// independent transcription of the same algorithms; a reordered formula, a
// fused multiply-add or a platform call in place of the software loop
// shows up here as a different last bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "vavuzav/common/math/CosSinKernels.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/math/MathExtended.hpp"
#include "vavuzav/common/math/MathFixed.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace {

using vavuzav::common::math::MathCompat;
using vavuzav::common::math::MathExtended;
using vavuzav::common::math::MathFixed;
namespace vm = vavuzav::common::math;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// For positive finite values the next integer is the next double up, which aroundBits uses to step
// through neighbours.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Compares bit patterns, so +0 and -0 differ; any NaN matches any NaN.
::testing::AssertionResult sameDouble(double actual, double expected) {
  // NaN is tested first because two NaNs may carry different patterns; a NaN where a number is
  // expected still fails on the bits.
  if (std::isnan(expected) ? std::isnan(actual) : bits(actual) == bits(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << actual << " where " << expected << " was expected";
}

// A xorshift source of test arguments, one seed a test.
struct XorShift {
  // Must start nonzero, since zero shifts and xors to zero for good. A fixed seed gives the same
  // arguments in each run, so a failure can be repeated.
  std::uint64_t s;
  std::uint64_t operator()() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
};

// check of every argument within ulps of x (as bit patterns).
template <class Check>
void aroundBits(double x, int ulps, const Check& check) {
  // A negative k becomes a large unsigned number and the sum wraps, so k = -1 takes one off the
  // pattern. Below +0 this leads into NaN patterns, so callers either skip zero or compare with
  // sameDouble.
  for (int k = -ulps; k <= ulps; ++k) check(std::bit_cast<double>(bits(x) + static_cast<std::uint64_t>(k)));
}

// check of square-root arguments drawn over 2^-905 .. 2^905 and over the
// field's lengths, 2^-14 .. 2^26.
template <class Check>
void squareRootArguments(XorShift& next, const Check& check) {
  for (int i = 0; i < 40000; ++i) {
    // 1023 is the exponent bias, so the field runs from 118 to 1928. The shift by 12 below leaves
    // 52 random fraction bits and a clear sign, which makes the arguments positive normal numbers.
    const std::uint64_t exponent = 1023 - 905 + next() % 1811;
    check(std::bit_cast<double>((exponent << 52) | (next() >> 12)));
    // The wide draw lands in these 41 exponents about once in 44 times, so they get a draw of
    // their own.
    const std::uint64_t small = 1023 - 14 + next() % 41;
    check(std::bit_cast<double>((small << 52) | (next() >> 12)));
  }
}

// Holding the result as a bit pattern pins the last bit and the sign of zero with no decimal
// conversion in between.
struct Unary {
  double x;
  std::uint64_t expected;
};

TEST(MathCompat, SineAndCosineMatchReferenceBits) {
  // The entry for 0x1.921fb54442d18p+1, the double nearest pi, expects -0: the sine is the cosine
  // of |x - pi/2|, which is pi/2 here, and that cosine is -0. The last two rows, 9 pi/4 and pi/4,
  // differ in their final bit, so a full turn does not keep the bits.
  const Unary sinCases[] = {
      {0x1.0000000000000p-1, 0x3fdeaee8744b05f2ull},  {0x1.0000000000000p+0, 0x3feaed548f090ceeull},
      {0x1.0000000000000p+1, 0x3fed18f6ead1b446ull},  {0x1.8000000000000p+1, 0x3fc210386db6d55bull},
      {0x1.921fb54442d18p+1, 0x8000000000000000ull},  {0x1.0000000000000p+2, 0xbfe837b9dddc1eb0ull},
      {0x1.4000000000000p+2, 0xbfeeaf81f5e09933ull},  {0x1.8000000000000p+2, 0xbfd1e1f18ab0a2c0ull},
      {0x1.4000000000000p+3, 0xbfe1689ef5f34f4eull},  {0x1.9000000000000p+6, 0xbfe03425b78c4d82ull},
      {0x1.e848000000000p+19, 0xbfd6664b2574f5b7ull}, {-0x1.3333333333333p-2, 0xbfd2e9cd95baba2dull},
      {-0x1.4000000000000p+1, 0xbfe326af0dcfcaafull}, {0x1.4f8b588e368f1p-17, 0x3ee4f8b588e17fb1ull},
      {0x1.6666666666666p-1, 0x3fe49d6e694619b7ull},  {0x1.999999999999ap-1, 0x3fe6f494c2bffecdull},
      {0x1.2666666666666p+1, 0x3fe7dcd12d582f24ull},  {-0x1.0000000000000p+2, 0x3fe837b9dddc1eb0ull},
      {0x1.c6bf526340000p+49, 0x3fec42af54e35ae3ull}, {-0x1.dcd6500000000p+29, 0xbfe1778cc2bb7866ull},
      {0x1.c463abeccb2bbp+2, 0x3fe6a09e667f3bcdull},  {0x1.921fb54442d18p-1, 0x3fe6a09e667f3bccull},
  };
  for (const auto& c : sinCases) EXPECT_EQ(bits(MathCompat::sin(c.x)), c.expected) << std::hexfloat << c.x;
  // The same arguments as in the sine table, in the same order. 4 and -4 share one pattern, as an
  // even function requires.
  const Unary cosCases[] = {
      {0x1.0000000000000p-1, 0x3fec1528065b7d50ull},  {0x1.0000000000000p+0, 0x3fe14a280fb5068cull},
      {0x1.0000000000000p+1, 0xbfdaa22657537206ull},  {0x1.8000000000000p+1, 0xbfefae04be85e5d2ull},
      {0x1.921fb54442d18p+1, 0xbff0000000000000ull},  {0x1.0000000000000p+2, 0xbfe4eaa606db24bfull},
      {0x1.4000000000000p+2, 0x3fd22785706b4ae0ull},  {0x1.8000000000000p+2, 0x3feeb9b7097822f6ull},
      {0x1.4000000000000p+3, 0xbfead9ac890c6b19ull},  {0x1.9000000000000p+6, 0x3feb981dbf665fe5ull},
      {0x1.e848000000000p+19, 0x3fedf9df99073d08ull}, {-0x1.3333333333333p-2, 0x3fee921dd42f09bbull},
      {-0x1.4000000000000p+1, 0xbfe9a2f7ef858b7eull}, {0x1.4f8b588e368f1p-17, 0x3feffffffff920c8ull},
      {0x1.6666666666666p-1, 0x3fe87996529f9d92ull},  {0x1.999999999999ap-1, 0x3fe64b6bde719864ull},
      {0x1.2666666666666p+1, 0xbfe5522217302fe1ull},  {-0x1.0000000000000p+2, 0xbfe4eaa606db24bfull},
      {0x1.c6bf526340000p+49, 0xbfe085407df0aa81ull}, {-0x1.dcd6500000000p+29, 0x3feacff8c6d9c6afull},
      {0x1.c463abeccb2bbp+2, 0x3fe6a09e667f3bccull},  {0x1.921fb54442d18p-1, 0x3fe6a09e667f3bccull},
  };
  for (const auto& c : cosCases) EXPECT_EQ(bits(MathCompat::cos(c.x)), c.expected) << std::hexfloat << c.x;
}

TEST(MathCompat, ArcTangentRootAndExponentialMatchReferenceBits) {
  // The row near 2^-27 expects its own argument back, bit for bit, and the one near 2^996 expects
  // exactly the double of pi/2.
  const Unary atanCases[] = {
      {0x1.0000000000000p-1, 0x3fddac670561bb4full},  {-0x1.0000000000000p-1, 0xbfddac670561bb4full},
      {0x1.0000000000000p+1, 0x3ff1b6e192ebbe44ull},  {-0x1.8000000000000p+1, 0xbff3fc176b7a8560ull},
      {0x1.5798ee2308c3ap-27, 0x3e45798ee2308c3aull}, {0x1.7d78400000000p+26, 0x3ff921fb5194fb3cull},
      {0x1.ff7ced916872bp-1, 0x3fe91de23a8c3fa0ull},  {0x1.000001ad7f29bp+0, 0x3fe921fb6f1c1f9cull},
      {-0x1.0000000000000p+0, 0xbfe921fb54442d18ull}, {0x1.7e43c8800759cp+996, 0x3ff921fb54442d18ull},
      {-0x1.d000000000000p+2, 0xbff6f08f07435fecull},
  };
  for (const auto& c : atanCases) EXPECT_EQ(bits(MathCompat::atan(c.x)), c.expected) << std::hexfloat << c.x;
  // The root of 0.5 ends in bcc where the correctly rounded one ends in bcd, so a plain platform
  // root fails here. The last row is the smallest subnormal, 2^-1074, with the exact root 2^-537.
  const Unary sqrtCases[] = {
      {0x1.0000000000000p-2, 0x3fe0000000000000ull},   {0x1.8000000000000p+1, 0x3ffbb67ae8584caaull},
      {0x1.4000000000000p+3, 0x40094c583ada5b52ull},   {0x1.e848000000000p+19, 0x408f400000000000ull},
      {0x1.0c6f7a0b5ed8dp-20, 0x3f50624dd2f1a9fcull},  {0x1.81cd6c8b43958p+13, 0x405bc71c5eab9ed8ull},
      {0x1.7e43c8800759cp+996, 0x5f138d352e5096afull}, {0x1.56e1fc2f8f359p-997, 0x20ca2fe76a3f9475ull},
      {0x1.0000000000000p-1, 0x3fe6a09e667f3bccull},   {0x0.0000000000001p-1022, 0x1e60000000000000ull},
  };
  for (const auto& c : sqrtCases) EXPECT_EQ(bits(MathCompat::sqrt(c.x)), c.expected) << std::hexfloat << c.x;
  // The ends of the range are pinned: 709.7 is still finite, 710 gives infinity and -745 gives +0.
  const Unary expCases[] = {
      {0x1.0000000000000p-1, 0x3ffa61298e1e069aull},  {0x1.4000000000000p+3, 0x40d5829dcf95055full},
      {-0x1.4000000000000p+3, 0x3f07cd79b5647c9bull}, {0x1.5e00000000000p+9, 0x7f0d945df4f8ec99ull},
      {-0x1.5e00000000000p+9, 0x00d14f2b0fb93079ull}, {0x1.62d999999999ap+9, 0x7fed75ae7a50ee27ull},
      {0x1.6300000000000p+9, 0x7ff0000000000000ull},  {-0x1.7480000000000p+9, 0x0000000000000000ull},
      {0x1.12e0be826d695p-30, 0x3ff000000044b830ull}, {-0x1.0624dd2f1a9fcp-10, 0x3feff7cfe56f1a9dull},
      {0x1.d99999999999ap+1, 0x4044394144eeec81ull},
  };
  for (const auto& c : expCases) EXPECT_EQ(bits(MathCompat::exp(c.x)), c.expected) << std::hexfloat << c.x;
  struct Binary {
    double y, x;
    std::uint64_t expected;
  };
  // Some rows divide beyond the range of a double: 1e300 over 1e-300 overflows to infinity, and
  // the result has to be pi/2 all the same. A tiny y with x = -1 has to give pi itself.
  const Binary atan2Cases[] = {
      {0x1.0000000000000p+0, 0x1.0000000000000p+1, 0x3fddac670561bb4full},
      {-0x1.0000000000000p+0, 0x1.0000000000000p+1, 0xbfddac670561bb4full},
      {0x1.8000000000000p+1, -0x1.0000000000000p+2, 0x4003fc176b7a8560ull},
      {-0x1.8000000000000p+1, -0x1.0000000000000p+2, 0xc003fc176b7a8560ull},
      {0x1.56e1fc2f8f359p-997, -0x1.0000000000000p+0, 0x400921fb54442d18ull},
      {-0x1.4000000000000p+2, 0x0.00000000007e8p-1022, 0xbff921fb54442d18ull},
      {0x1.0000000000000p+1, -0x1.0624dd2f1a9fcp-10, 0x3ff924079dfbae4bull},
      {0x1.7e43c8800759cp+996, 0x1.56e1fc2f8f359p-997, 0x3ff921fb54442d18ull},
      {-0x1.0000000000000p-1, 0x1.0000000000000p-2, 0xbff1b6e192ebbe44ull},
  };
  for (const auto& c : atan2Cases)
    EXPECT_EQ(bits(MathCompat::atan2(c.y, c.x)), c.expected) << std::hexfloat << c.y << ", " << c.x;
}

TEST(MathCompat, KnownValuesAndSignedZeros) {
  EXPECT_TRUE(sameDouble(MathCompat::cos(0), 1.0));
  // |0 - pi/2| is pi/2, and the cosine of that is -0, as the next check shows.
  EXPECT_TRUE(sameDouble(MathCompat::sin(0), -0.0));
  EXPECT_TRUE(sameDouble(MathCompat::cos(MathCompat::P_PI_2), -0.0));
  // Not exactly odd: the sine is the cosine of |x - pi/2|.
  EXPECT_TRUE(sameDouble(MathCompat::sin(-1), -0.8414709848078967));
  EXPECT_TRUE(sameDouble(MathCompat::sin(1), 0.8414709848078965));
  // The sign of a zero argument is lost here, unlike in the platform's function.
  EXPECT_TRUE(sameDouble(MathCompat::atan(-0.0), 0.0));
  EXPECT_TRUE(sameDouble(MathCompat::atan(kInf), MathCompat::P_PI_2));
  EXPECT_TRUE(sameDouble(MathCompat::atan(-kInf), -MathCompat::P_PI_2));
  EXPECT_TRUE(sameDouble(MathCompat::atan(1), 0.7853981633974483));
  // One unit in the last place below the correctly rounded 1.4142135623730951.
  EXPECT_TRUE(sameDouble(MathCompat::sqrt(2), 1.414213562373095));
  // The standard root would keep -0.
  EXPECT_TRUE(sameDouble(MathCompat::sqrt(-0.0), 0.0));
  EXPECT_TRUE(sameDouble(MathCompat::exp(0), 1.0));
  // One unit in the last place above the double nearest e.
  EXPECT_TRUE(sameDouble(MathCompat::exp(1), 2.7182818284590455));
  EXPECT_TRUE(sameDouble(MathCompat::exp(-1), 0.3678794411714423));
  EXPECT_TRUE(sameDouble(MathCompat::exp(kInf), kInf));
  EXPECT_TRUE(sameDouble(MathCompat::exp(-kInf), 0.0));
}

TEST(MathCompat, NaNAndInvalidArguments) {
  // Infinite angles and negative radicands, -infinity included, count as invalid. The check asks
  // only for NaN and leaves its sign and payload open.
  for (double v : {MathCompat::sin(kNaN), MathCompat::cos(kNaN), MathCompat::sin(kInf), MathCompat::cos(-kInf),
                   MathCompat::atan(kNaN), MathCompat::sqrt(kNaN), MathCompat::sqrt(-1), MathCompat::sqrt(-kInf),
                   MathCompat::exp(kNaN), MathCompat::atan2(kNaN, 1), MathCompat::atan2(1, kNaN)})
    EXPECT_TRUE(std::isnan(v));
}

TEST(MathCompat, TwoArgumentArcTangentCaseTable) {
  const double pi = MathCompat::P_PI, halfPi = MathCompat::P_PI_2, quarterPi = MathCompat::P_PI_4;
  const double threeQuarterPi = MathCompat::P_3PI_4;
  struct Case {
    double y, x, expected;
  };
  // For finite x a y of -0 counts as zero and not as negative: (-0.0, -1) gives +pi where the C
  // function gives -pi, and (-0.0, 1) gives +0. At x = -infinity its sign counts again, so (-0.0,
  // -kInf) gives -pi. An x of +infinity gives +0 for finite y of either sign.
  const Case cases[] = {
      {0.0, -1, pi},
      {-0.0, -1, pi},
      {0.0, 1, 0.0},
      {-0.0, 1, 0.0},
      {-1, 0.0, -halfPi},
      {-1, -0.0, -halfPi},
      {1, 0.0, halfPi},
      {1, -0.0, halfPi},
      {0.0, 0.0, 0.0},
      {-0.0, 0.0, 0.0},
      {0.0, -0.0, pi},
      {-0.0, -0.0, pi},
      {1, kInf, 0.0},
      {0.0, kInf, 0.0},
      {1, -kInf, pi},
      {0.0, -kInf, pi},
      {-1, kInf, 0.0},
      {-0.0, kInf, 0.0},
      {-1, -kInf, -pi},
      {-0.0, -kInf, -pi},
      {-kInf, 5, -halfPi},
      {-kInf, -5, -halfPi},
      {kInf, 0.0, halfPi},
      {kInf, -5, halfPi},
      {-kInf, -kInf, -threeQuarterPi},
      {-kInf, kInf, -quarterPi},
      {kInf, -kInf, threeQuarterPi},
      {kInf, kInf, quarterPi},
      {1, 1, quarterPi},
      {-1, -1, 0.7853981633974483 - pi},
  };
  // EXPECT_EQ on doubles would take +0 for -0 and miss half of what the table states.
  for (const auto& c : cases) EXPECT_TRUE(sameDouble(MathCompat::atan2(c.y, c.x), c.expected)) << c.y << ", " << c.x;
}

// Not bit-exactness but accuracy: the software functions stay within a few
// units in the last place of the platform's, so a wrong quadrant, sign or
// coefficient cannot hide behind self-consistent bits.
TEST(MathCompat, StaysCloseToPlatformFunctions) {
  std::uint64_t s = 0x2545F4914F6CDD1Dull;
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    // The shift keeps 53 bits and the divisor is 2^53, so the quotient is exact and stays below 1.
    return static_cast<double>(s >> 11) / 9007199254740992.0;  // [0, 1)
  };
  for (int i = 0; i < 20000; ++i) {
    const double a = (next() - 0.5) * 200;  // [-100, 100)
    const double b = (next() - 0.5) * 200;
    // An absolute bound, because near a zero of the sine the relative error is large: at the
    // double of pi this sine is -0 and the platform's about 1.2e-16.
    EXPECT_NEAR(MathCompat::sin(a), std::sin(a), 1e-14) << a;
    EXPECT_NEAR(MathCompat::cos(a), std::cos(a), 1e-14) << a;
    EXPECT_NEAR(MathCompat::atan(a), std::atan(a), 1e-15) << a;
    EXPECT_NEAR(MathCompat::atan2(a, b), std::atan2(a, b), 1e-14) << a << ", " << b;
    const double r = std::fabs(a) * 1e4;
    // Roots reach 1000 here, so the bound scales with the root; 3e-16 of it is between one and
    // three units in the last place.
    EXPECT_NEAR(MathCompat::sqrt(r), std::sqrt(r), std::sqrt(r) * 3e-16) << r;
    const double e = a / 2;  // [-50, 50)
    // Compared as a quotient, since the results run from about 2e-22 to 5e21 and no single
    // absolute bound suits both ends.
    EXPECT_NEAR(MathCompat::exp(e) / std::exp(e), 1.0, 1e-13) << e;
  }
}

// The square root starts its Newton loop at the platform's root; its result
// must be the one the loop gives from its own start (x, or 1 below 1), for
// every kind of argument: any exponent, next to exact squares and powers of
// two, and at the edges of the range where the near start is taken.
TEST(MathCompat, SquareRootIsTheDescentFromItsOwnStart) {
  // Both starts lie at or above the root, so the steps fall until rounding stops them: for x = 4
  // the values are 4, 2.5, 2.05 and on down to 2. The loop ends at the first step that does not
  // fall, which also ends it for NaN.
  auto descent = [](double x) {
    double g = x < 1 ? 1.0 : x;
    double p;
    do {
      p = g;
      g = (x / g + g) / 2;
    } while (g < p);
    // The value of the last step, not p: the two may differ in the final bits.
    return g;
  };
  XorShift next{0x9E3779B97F4A7C15ull};
  // The assertion leaves only this lambda, so the remaining arguments are still checked after a
  // failure.
  auto check = [&](double x) { ASSERT_EQ(bits(MathCompat::sqrt(x)), bits(descent(x))) << std::hexfloat << x; };
  auto around = [&](double x, int ulps) { aroundBits(x, ulps, check); };
  squareRootArguments(next, check);
  for (int i = 0; i < 4000; ++i) {
    // Whole numbers up to 94906265 have squares within 2^53, which are exact; scaling by a power
    // of two keeps them so. Larger ones may be rounded.
    const double root = static_cast<double>(next() % 100000000) * std::ldexp(1.0, static_cast<int>(next() % 60) - 30);
    // A root of 0 is left out because the steps below +0 are NaN patterns, and check compares raw
    // bits.
    if (root > 0) around(root * root, 3);
  }
  // The spacing of doubles halves just below a power of two, so the neighbours on the two sides
  // lie at different distances.
  for (int e = -905; e <= 905; ++e) around(std::ldexp(1.0, e), 3);
}

TEST(MathCompat, WordOffsetsFromTheBytesOfOne) {
  using W = MathCompat::WordOffsets;
  struct Case {
    unsigned char bytes[8];
    W expected;
  };
  // The offsets are those of the high word, then the low word. In 1.0 only the high word,
  // 0x3FF00000, is nonzero, so the place of its bytes tells the order.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, W{4, 0}},  // little-endian: low word first
      {{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}, W{0, 4}},  // big-endian: high word first
      {{0, 0, 0xF0, 0x3F, 0, 0, 0, 0}, W{0, 4}},  // words swapped, each little-endian
  };
  for (const auto& c : cases) EXPECT_EQ(MathCompat::wordOffsetsOf(c.bytes), c.expected);
}

TEST(MathCompat, WordsOfTheBitPattern) {
  EXPECT_EQ(MathCompat::hiIndex(), std::endian::native == std::endian::little ? 4 : 0);
  EXPECT_EQ(MathCompat::getHiInt32(1.0), 1072693248);
  EXPECT_EQ(MathCompat::getLoInt32(1.0), 0);
  EXPECT_TRUE(sameDouble(MathCompat::createDouble(1072693248, 0), 1.0));
  // -2.0 has the sign bit and exponent field 1024, which makes 0xC0000000. As a signed Int the
  // word is negative, hence the cast.
  EXPECT_EQ(MathCompat::getHiInt32(-2.0), static_cast<lang::Int>(0xC0000000u));
  EXPECT_TRUE(sameDouble(MathCompat::createDouble(static_cast<lang::Int>(0x80000000u), 0), -0.0));
  // 0.1 has the low word 0x9999999A, negative as an Int; extending its sign while joining the
  // words would spoil the high one. 5e-324 is the opposite case, with a high word of 0 and a low
  // word of 1.
  for (double v : {0.1, -123.456, 5e-324, 1e308, -kInf}) {
    const lang::Int hi = MathCompat::getHiInt32(v), lo = MathCompat::getLoInt32(v);
    EXPECT_EQ(static_cast<std::uint32_t>(hi), bits(v) >> 32);
    EXPECT_EQ(static_cast<std::uint32_t>(lo), bits(v) & 0xFFFFFFFFu);
    EXPECT_TRUE(sameDouble(MathCompat::createDouble(hi, lo), v));
    EXPECT_TRUE(sameDouble(MathCompat::replaceLoInt32(MathCompat::replaceHiInt32(0.0, hi), lo), v));
  }
  // The low word holds the last fraction bits, so setting it to 1 moves 1.0 up by one step.
  EXPECT_TRUE(sameDouble(MathCompat::replaceLoInt32(1.0, 1), std::nextafter(1.0, 2.0)));
  EXPECT_TRUE(sameDouble(MathCompat::replaceHiInt32(0.5, 1073741824), 2.0));
}

TEST(TolerantMath, FloorAndTruncation) {
  // The truncation wraps past the 32-bit range; its saturated form holds.
  constexpr lang::Int kMax = 2147483647, kMin = -2147483647 - 1;
  struct Case {
    double x;
    lang::Int floor, trunc, held;
  };
  // The floor forgives more than the truncation: 2.9999999998 becomes 3 under the floor but 2
  // under the truncation, which needs 2.9999999999. Past 32 bits the first two wrap, so
  // -2147483648.9999995 floors to -2147483649 and shows as kMax. The held form stops at the nearer
  // end instead, and NaN gives 0 in all three.
  const Case cases[] = {
      {0.29 * 100, 29, 29, 29},  // 28.999999999999996
      {2.9999999998, 3, 2, 2},
      {2.9999999997, 2, 2, 2},
      {2.9999999999, 3, 3, 3},
      {-2.9999999999, -3, -3, -3},
      {2.99999999989, 3, 2, 2},
      {2.5, 2, 2, 2},
      {-2.5, -3, -2, -2},
      {-1e-11, 0, 0, 0},
      {-0.5, -1, 0, 0},
      // Just inside the range the two agree.
      {2147483646.9999998, 2147483646, 2147483646, 2147483646},  // the double below 2^31 - 1
      {2147483647.9999998, kMax, kMax, kMax},
      {2147483648.0, kMin, kMin, kMax},
      {4294967296.0, 0, 0, kMax},
      {-2147483648.9999995, kMax, kMin, kMin},
      {-2147483649.0, kMax, kMax, kMin},
      {kNaN, 0, 0, 0},
      {kInf, 0, 0, kMax},
      {-kInf, 0, 0, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vm::tolerantFloor(c.x), c.floor) << c.x;
    EXPECT_EQ(vm::tolerantTrunc(c.x), c.trunc) << c.x;
    EXPECT_EQ(vm::tolerantTruncSaturated(c.x), c.held) << c.x;
  }
  // The real form does not wrap.
  EXPECT_EQ(vm::tolerantFloorReal(1e12 - 1e-5), 1e12);
  // The 32-bit floor turns 2147483648 into kMin; this form keeps it.
  EXPECT_EQ(vm::tolerantFloorReal(2147483648.5), 2147483648.0);
}

TEST(MathFixed, SixDecimalCut) {
  struct Case {
    double x, expected;
  };
  // The cut is a floor on a grid of millionths after a bias of 1e-10. So 0.9999999999 reaches 1.0,
  // while -0.1234567891 goes down to -0.123457 and not towards zero.
  const Case cases[] = {
      {1e-10, 0.0},
      {-1e-10, 0.0},
      {1.1e-10, 0.0},
      {0.1234567891, 0.123456},
      {-0.1234567891, -0.123457},
      {0.9999999999, 1.0},
      {-9e-07, -0.000001},
      {1.0, 1.0},
      {-2.5, -2.5},
      {123456.7654321, 123456.765432},
      {kInf, kInf},
      {kNaN, kNaN},
  };
  for (const auto& c : cases) EXPECT_TRUE(sameDouble(MathFixed::fixedFloat(c.x), c.expected)) << c.x;
  EXPECT_TRUE(sameDouble(MathFixed::fixedFloat(-0.0), 0.0));
}

TEST(MathFixed, FunctionsAreCut) {
  struct Case {
    double actual, expected;
  };
  // Flooring makes the results for opposite signs differ: 0.785398 against -0.785399. The sine of
  // 0 is +0 here although the kernel gives -0, because the cut drops that sign.
  const Case cases[] = {
      {MathFixed::atan2(1, 1), 0.785398}, {MathFixed::atan2(-1, 1), -0.785399}, {MathFixed::sin(0), 0.0},
      {MathFixed::sin(1), 0.84147},       {MathFixed::cos(1), 0.540302},        {MathFixed::sqrt(2), 1.414213},
      {MathFixed::exp(1), 2.718281},      {MathFixed::atan(1), 0.785398},       {MathFixed::tan(1), 1.557407},
      {MathFixed::asin(0.5), 0.523598},   {MathFixed::acos(0.5), 1.047197},     {MathFixed::log(10), 2.302585},
      {MathFixed::pow(2, 0.5), 1.414213}, {MathFixed::acos(1.0000008), kNaN},
      // The flipper's box takes the root of 1 to be 1.
      {MathFixed::sqrt(1), 1.0},
  };
  for (const auto& c : cases) EXPECT_TRUE(sameDouble(c.actual, c.expected));
}

// The cut square root takes its result from the platform's root where a
// window around it lies within one step of the grid; it must equal the cut
// of the Newton loop everywhere, most of all where the root lies next to a
// step (the window straddles it and the loop runs) and at the edges of the
// zero band and of the range.
TEST(MathFixed, SquareRootIsTheCutOfTheNewtonLoop) {
  XorShift next{0x2545F4914F6CDD1Dull};
  auto check = [&](double x) {
    ASSERT_TRUE(sameDouble(MathFixed::sqrt(x), MathFixed::fixedFloat(MathCompat::sqrt(x)))) << std::hexfloat << x;
  };
  auto around = [&](double x, int ulps) { aroundBits(x, ulps, check); };
  squareRootArguments(next, check);
  // Roots at a step of the grid: k millionths less the cut's bias.
  for (int i = 0; i < 20000; ++i) {
    // Adding the bias of 1e-10 puts such a root right on a millionth, so one bit more or less can
    // change the cut. For a draw of 0 the root is negative and is skipped.
    const double root = static_cast<double>(next() % 1000000000) * 1e-6 - 1e-10;
    if (root > 0) around(root * root, 40);
  }
  for (double x : {1e-20, 1e-20 * (1 + 0x1p-40), 4e-20, 1e-12, 1e-6, 2.0, 0x1p-900, 0x1p+60, 0x1p+900}) around(x, 40);
  // Checked singly, since stepping the bits around zero or infinity would run into NaN patterns.
  for (double x : {0.0, -0.0, -1.0, 5e-324, 1e308, kInf, kNaN}) check(x);
}

// The cut cosine and sine of one angle, taken together where a cheaper
// reduction tells the cut, must be those of the exact kernels for every
// angle: random ones over the range and beyond it, a body turning at a
// constant rate, angles next to multiples of pi/4, and angles whose cosine
// or sine lies next to a step of the grid (the window straddles it and the
// exact kernels answer).
TEST(MathFixed, CosineAndSineTogetherAreTheCutOfTheKernels) {
  namespace k = vavuzav::common::math::kernels;
  XorShift next{0xD1B54A32D192ED03ull};
  auto unit = [&] { return static_cast<double>(next() >> 11) * 0x1p-53; };
  auto check = [&](double a) {
    // One call gives both values, and they must equal those of the two separate functions, down to
    // the sign of zero.
    const k::CosSin both = k::fixedCosSin(a);
    ASSERT_TRUE(sameDouble(both.cos, MathFixed::cos(a))) << std::hexfloat << a;
    ASSERT_TRUE(sameDouble(both.sin, MathFixed::sin(a))) << std::hexfloat << a;
  };
  auto around = [&](double a, int ulps) { aroundBits(a, ulps, check); };
  for (int i = 0; i < 100000; ++i) {
    // Spans -4200 to 4200, past the 4096 probed on its own below; the next draw covers the turns
    // around 0 more densely.
    check((unit() - 0.5) * 8400);
    check((unit() - 0.5) * 8);
  }
  double turning = 0.3;
  // The sum is carried on from step to step, so its rounding errors build up as in a running
  // simulation; it ends near 4500.
  for (int i = 0; i < 30000; ++i) check(turning = turning + 0.15);
  // The step is pi/8: even q lands on the multiples of pi/4 and odd q midway between them.
  for (int q = -2700; q <= 2700; ++q) around(q * (MathCompat::P_PI_4 / 2), 2);
  for (int i = 0; i < 20000; ++i) {
    // The draw is made signed before 1000000 is taken off, since the unsigned difference would
    // wrap for smaller draws.
    const double step = static_cast<double>(static_cast<std::int64_t>(next() % 2000001) - 1000000) * 1e-6 - 1e-10;
    // The lowest step is -1.0000000001, for which acos would give NaN, so it is held at -1. An
    // even multiple of pi brings the same cosine back in a distant turn.
    const double a = std::acos(step < -1 ? -1 : step) + 2 * MathCompat::P_PI_2 * static_cast<double>(next() % 600);
    around(a, 30);
    around(-a, 30);
    // With an odd multiple of pi, cos(a) is -step and sin(a - pi/2) is step, so here the sine lies
    // next to the grid.
    around(a - MathCompat::P_PI_2, 30);
  }
  for (double a : {0.0, -0.0, 4096.0, -4096.0, 4095.999999, 1e6, 1e300, 5e-324, kInf, -kInf, kNaN}) check(a);
}

TEST(MathFixed, FloorAddsOneMoreTolerance) {
  // The extra 1e-10 lifts 2.9999999997 to 3, where the plain tolerant floor below stays at 2;
  // 2.9999999996 is beyond both.
  EXPECT_EQ(MathFixed::floor(2.9999999997), 3);
  EXPECT_EQ(vm::tolerantFloor(2.9999999997), 2);
  EXPECT_EQ(MathFixed::floor(2.9999999996), 2);
  EXPECT_EQ(MathFixed::floor(-0.5), -1);
  EXPECT_TRUE(sameDouble(MathFixed::ffloor(2.9999999997), 3.0));
  // 5e9 does not fit 32 bits, so this result must stay a double throughout.
  EXPECT_TRUE(sameDouble(MathFixed::ffloor(5e9 + 0.5), 5e9));
}

TEST(MathExtended, Helpers) {
  struct Case {
    double actual, expected;
  };
  // A step of 0 leaves the value as it is. Halves go up, so -2.5 gives -2 and 17.5 in fives gives
  // 20. 0.49999999999999994 must give 0, although adding 0.5 to it rounds to 1. Protrusion is the
  // signed excess outside 0 to the limit. Angles end in [-pi, pi): pi itself becomes -pi, and 3.5
  // becomes 3.5 - 2 pi, about -2.78.
  const Case cases[] = {
      {MathExtended::roundNearest(7, 0), 7},
      {MathExtended::roundNearest(-2.5, 1), -2},
      {MathExtended::roundNearest(2.5, 1), 3},
      {MathExtended::roundNearest(0.49999999999999994, 1), 0},
      {MathExtended::roundNearest(17, 5), 15},
      {MathExtended::roundNearest(17.5, 5), 20},
      {MathExtended::protrusion(-3, 10), -3},
      {MathExtended::protrusion(12, 10), 2},
      {MathExtended::protrusion(5, 10), 0},
      {MathExtended::distance(0, 0, 3, 4), 5},
      {MathExtended::distance(1, 1, 0, 0), 1.414213},
      {MathExtended::distance3D(1, 2, 3, 1, 2, 3), 0},
      {MathExtended::distance3D(0, 0, 0, 1, 1, 1), 1.732050},
      {MathExtended::distance4D(0, 0, 0, 0, 1, 1, 1, 1), 2},
      {MathExtended::normalizeAngle(0), 0},
      {MathExtended::normalizeAngle(3.5), -0x1.643f6a8885a30p+1},
      {MathExtended::normalizeAngle(-10), 0x1.487ed5110b460p+1},
      {MathExtended::normalizeAngle(MathCompat::P_PI), -MathCompat::P_PI},
      {MathExtended::normalizeAngle(-MathCompat::P_PI), -MathCompat::P_PI},
      {MathExtended::degreesToRadians(180), MathCompat::P_PI},
  };
  for (const auto& c : cases) EXPECT_TRUE(sameDouble(c.actual, c.expected));
  EXPECT_EQ(MathExtended::maxInt(-3, 2), 2);
  EXPECT_EQ(MathExtended::minInt(-3, 2), -3);
}

}  // namespace
