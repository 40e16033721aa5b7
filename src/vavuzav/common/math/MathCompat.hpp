#pragma once
// Software sine, cosine, arc tangents, square root and exponential built
// only from IEEE-754 double additions, subtractions, multiplications,
// divisions and an exact remainder, so that the results do not depend on a
// device's math library. Battle replays on other devices rely on these
// bits: every step is one rounded double operation in a fixed order, so do
// not reorder, simplify or "improve" the formulas. (The square root starts
// its loop a few units above the platform's root; the loop ends in the same
// bits from any start at or above the double below the root, so the
// platform's root only saves steps.)
#include <cmath>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::math {

class MathCompat final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.math.MathCompat";

  static constexpr double P_PI_2 = 0x1.921fb54442d18p+0;   // pi/2
  static constexpr double P_PI_4 = 0x1.921fb54442d18p-1;   // pi/4
  static constexpr double P_2_PI = 0x1.921fb54442d18p+2;   // 2 pi
  static constexpr double P_PI = 0x1.921fb54442d18p+1;     // pi
  static constexpr double P_3PI_4 = 0x1.2d97c7f3321d2p+1;  // 3 pi/4

  // Coefficients of the sine and cosine kernel polynomials.
  static constexpr double S1 = -0x1.5555555555549p-3;
  static constexpr double S2 = 0x1.111111110f8a6p-7;
  static constexpr double S3 = -0x1.a01a019c161d5p-13;
  static constexpr double S4 = 0x1.71de357b1fe7dp-19;
  static constexpr double S5 = -0x1.ae5e68a2b9cebp-26;
  static constexpr double S6 = 0x1.5d93a5acfd57cp-33;
  static constexpr double C1 = 0x1.555555555554cp-5;
  static constexpr double C2 = -0x1.6c16c16c15177p-10;
  static constexpr double C3 = 0x1.a01a019cb1590p-16;
  static constexpr double C4 = -0x1.27e4f809c52adp-22;
  static constexpr double C5 = 0x1.1ee9ebdb4b1c4p-29;
  static constexpr double C6 = -0x1.8fae9be8838d4p-37;

  // Start-up: finds where the high and low 32-bit words of a double sit in
  // its in-memory bytes. Called once from the start-up routine.
  static void initStatic() noexcept;
  // The byte offsets (hi, lo) that the in-memory bytes of the double 1.0
  // show: its low word is zero, so where the first four bytes, read as a
  // little-endian integer, are 0 the low word comes first (hi 4, lo 0);
  // otherwise the high word does (hi 0, lo 4).
  struct WordOffsets {
    int hi;
    int lo;
    bool operator==(const WordOffsets&) const = default;
  };
  static WordOffsets wordOffsetsOf(const unsigned char (&bytesOfOne)[8]) noexcept;
  // Byte offsets (0 or 4) of the two words, as found at start-up.
  static int hiIndex() noexcept { return hiIndex_; }
  static int loIndex() noexcept { return loIndex_; }

  static double sin(double x) noexcept;
  static double cos(double x) noexcept;
  static double atan(double x) noexcept;
  static double atan2(double y, double x) noexcept;
  static double sqrt(double x) noexcept;
  static double exp(double x) noexcept;

  // The kernels on [-pi/4, pi/4], without argument reduction.
  static double _sin(double y) noexcept;
  static double _cos(double y) noexcept;

  static bool isNaN(double x) noexcept { return x != x; }
  static bool isFinite(double x) noexcept { return std::isfinite(x); }

  // The words of the IEEE-754 pattern (bits 63..32 and 31..0), whatever the
  // device's byte order.
  static lang::Int getHiInt32(double x) noexcept;
  static lang::Int getLoInt32(double x) noexcept;
  static double replaceHiInt32(double x, lang::Int hi) noexcept;
  static double replaceLoInt32(double x, lang::Int lo) noexcept;
  static double createDouble(lang::Int hi, lang::Int lo) noexcept;

 private:
  // Little-endian layout until the start-up routine has looked.
  static inline int hiIndex_ = 4;
  static inline int loIndex_ = 0;
};

}  // namespace vavuzav::common::math
