#include "vavuzav/common/math/MathCompat.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "vavuzav/common/math/CosSinKernels.hpp"

namespace vavuzav::common::math {

namespace {

std::uint32_t readWord(const unsigned char* bytes, int at) noexcept {
  std::uint32_t w;
  std::memcpy(&w, bytes + at, sizeof w);
  return w;
}

void writeWord(unsigned char* bytes, int at, lang::Int value) noexcept {
  const auto w = static_cast<std::uint32_t>(value);
  std::memcpy(bytes + at, &w, sizeof w);
}

}  // namespace

MathCompat::WordOffsets MathCompat::wordOffsetsOf(const unsigned char (&bytesOfOne)[8]) noexcept {
  const std::uint32_t first = static_cast<std::uint32_t>(bytesOfOne[0]) | (static_cast<std::uint32_t>(bytesOfOne[1]) << 8) |
                              (static_cast<std::uint32_t>(bytesOfOne[2]) << 16) |
                              (static_cast<std::uint32_t>(bytesOfOne[3]) << 24);
  return first == 0 ? WordOffsets{4, 0} : WordOffsets{0, 4};
}

void MathCompat::initStatic() noexcept {
  // 1.0 has an all-zero low word: wherever its zero word sits in memory is
  // where every double keeps its low word.
  unsigned char bytes[8];
  const double one = 1.0;
  std::memcpy(bytes, &one, sizeof bytes);
  const WordOffsets at = wordOffsetsOf(bytes);
  hiIndex_ = at.hi;
  loIndex_ = at.lo;
}

double MathCompat::_sin(double y) noexcept { return kernels::sinOfReduced(y); }
double MathCompat::_cos(double y) noexcept { return kernels::cosOfReduced(y); }
double MathCompat::cos(double x) noexcept { return kernels::compatCos(x); }
double MathCompat::sin(double x) noexcept { return kernels::compatSin(x); }

double MathCompat::atan(double x) noexcept {
  if (x == 0) return 0.0;
  int s;
  if (x > 1) {
    s = 1;
    x = 1 / x;
  } else if (x < -1) {
    s = -1;
    x = 1 / x;
  } else if (isNaN(x)) {
    return x;
  } else {
    s = 0;
  }
  // Gauss continued fraction, depth 24, evaluated from the bottom up.
  double acc = 0;
  for (int n = 24; n >= 1; --n) {
    const double nn = static_cast<double>(n * n);
    const double odd = static_cast<double>(2 * n + 1);
    acc = ((nn * x) * x) / (odd + acc);
  }
  const double q = x / (1 + acc);
  if (s == 0) return q;
  return s > 0 ? P_PI_2 - q : -P_PI_2 - q;
}

double MathCompat::atan2(double y, double x) noexcept {
  if (isNaN(y) || isNaN(x)) return std::numeric_limits<double>::quiet_NaN();
  const bool yFinite = isFinite(y);
  const bool xFinite = isFinite(x);
  if (yFinite && xFinite) {
    if (y != 0) {
      if (x > 0) return atan(y / x);
      if (x < 0) return y > 0 ? atan(y / x) + P_PI : atan(y / x) - P_PI;
      return y < 0 ? -P_PI_2 : P_PI_2;  // x is a zero
    }
    // y is a zero of either sign; its sign is not looked at.
    if (x < 0) return P_PI;
    if (x > 0) return 0.0;
    return std::signbit(x) ? P_PI : 0.0;
  }
  if (yFinite) {  // x is an infinity
    const bool yNegative = std::signbit(y);
    if (x > 0) return 0.0;
    return yNegative ? -P_PI : P_PI;
  }
  if (xFinite) return y < 0 ? -P_PI_2 : P_PI_2;  // y is an infinity
  if (y < 0) return x < 0 ? -P_3PI_4 : -P_PI_4;
  return x < 0 ? P_3PI_4 : P_PI_4;
}

double MathCompat::sqrt(double x) noexcept {
  if (x < 0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0) return 0.0;
  double g = x < 1 ? 1.0 : x;
  // The loop's result does not depend on where it starts, at or above the
  // double just below the root: above the two doubles next to the root
  // every step falls, no step from at or above the lower of them falls
  // below it, and the step from the upper one either ends with the value
  // the step from the lower one gives or falls to the lower one. So the
  // loop may start a few units in the last place above the platform's
  // root: it skips the long descent from x, which took most of a battle
  // step's square roots, and ends after two steps. The margin keeps the
  // result independent of the platform's root itself: IEEE 754 asks it to
  // be correctly rounded, but a root up to three units low would still
  // start the loop above the double below the true root. Outside this
  // range the quotients could leave the normal doubles, and the descent
  // from x is kept.
  if (x > 0x1p-900 && x < 0x1p+900) {
    const double s = std::sqrt(x);
    g = s + s * 0x1p-50;
  }
  double p;
  // Newton from above; the result is the first value that did not fall
  // below its predecessor.
  do {
    p = g;
    g = (x / g + g) / 2;
  } while (g < p);
  return g;
}

double MathCompat::exp(double x) noexcept {
  if (isNaN(x)) return x;
  const bool negative = x < 0;
  if (negative) x = -x;
  double s = 1 + x;
  double term = x;
  double k = 2;
  double p;
  do {
    p = s;
    term = term * (x / k);
    s = s + term;
    k = k + 1;
  } while (s != p);
  return negative ? 1 / s : s;
}

lang::Int MathCompat::getHiInt32(double x) noexcept {
  unsigned char bytes[8];
  std::memcpy(bytes, &x, sizeof bytes);
  return static_cast<lang::Int>(readWord(bytes, hiIndex_));
}

lang::Int MathCompat::getLoInt32(double x) noexcept {
  unsigned char bytes[8];
  std::memcpy(bytes, &x, sizeof bytes);
  return static_cast<lang::Int>(readWord(bytes, loIndex_));
}

double MathCompat::replaceHiInt32(double x, lang::Int hi) noexcept {
  unsigned char bytes[8];
  std::memcpy(bytes, &x, sizeof bytes);
  writeWord(bytes, hiIndex_, hi);
  std::memcpy(&x, bytes, sizeof bytes);
  return x;
}

double MathCompat::replaceLoInt32(double x, lang::Int lo) noexcept {
  unsigned char bytes[8];
  std::memcpy(bytes, &x, sizeof bytes);
  writeWord(bytes, loIndex_, lo);
  std::memcpy(&x, bytes, sizeof bytes);
  return x;
}

double MathCompat::createDouble(lang::Int hi, lang::Int lo) noexcept {
  return replaceLoInt32(replaceHiInt32(0.0, hi), lo);
}

}  // namespace vavuzav::common::math
