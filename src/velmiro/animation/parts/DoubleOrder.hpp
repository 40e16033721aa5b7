#pragma once
// Doubles other than NaNs as unsigned integers in their order, -0 and +0
// alike: for any two such doubles a and b, a <= b exactly when
// of(a) <= of(b), as the floating-point comparison has it. A search over a
// few fixed doubles then runs on the integer units, beside the
// floating-point work of the same evaluation instead of in its queue.
// The caller tells NaNs apart (isNan) and gives them the key its search
// needs.
#include <bit>
#include <cstdint>

namespace velmiro::animation::parts {

class DoubleOrder {
 public:
  static constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000u;

  static bool isNan(std::uint64_t bits) noexcept { return (bits & ~kSign) > kInfinityBits; }
  // The key of the double of these bits (not a NaN).
  static std::uint64_t ofBits(std::uint64_t bits) noexcept {
    bits = bits == kSign ? 0 : bits;
    // Positive: the sign bit set; negative: every bit turned over.
    return bits ^ (static_cast<std::uint64_t>(static_cast<std::int64_t>(bits) >> 63) | kSign);
  }
  static std::uint64_t of(double v) noexcept { return ofBits(std::bit_cast<std::uint64_t>(v)); }
};

}  // namespace velmiro::animation::parts
