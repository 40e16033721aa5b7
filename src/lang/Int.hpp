#pragma once
// 32-bit integer arithmetic as the game rules expect it: every integer is a
// signed 32-bit value, and addition, subtraction and multiplication wrap
// modulo 2^32 instead of overflowing (which would be undefined in C++).
#include <cmath>
#include <cstdint>

namespace lang {

using Int = std::int32_t;

constexpr Int wrapAdd(Int a, Int b) noexcept {
  return static_cast<Int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr Int wrapSub(Int a, Int b) noexcept {
  return static_cast<Int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr Int wrapMul(Int a, Int b) noexcept {
  return static_cast<Int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr Int wrapNeg(Int a) noexcept { return static_cast<Int>(0u - static_cast<std::uint32_t>(a)); }

// The one real-to-integer conversion: cut toward zero, wrap modulo 2^32;
// NaN and the infinities become 0. Exact for every finite double.
inline Int toInt(double x) noexcept {
  // Within the 32-bit range the cut toward zero is the value itself.
  if (x > -2147483648.0 && x < 2147483648.0) return static_cast<Int>(x);
  if (!std::isfinite(x)) return 0;
  // fmod is exact, so the low 32 bits of the cut value survive unchanged.
  double m = std::fmod(std::trunc(x), 4294967296.0);  // (-2^32, 2^32)
  if (m < 0) m += 4294967296.0;                         // [0, 2^32), exact
  return static_cast<Int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(m)));
}

}  // namespace lang
