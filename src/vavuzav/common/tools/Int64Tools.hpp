#pragma once
// 64-bit integers seen as their two signed 32-bit halves.
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::tools {

struct Int64Tools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.Int64Tools";

  // The double nearest to the value (exact up to 2^53 in magnitude):
  // (high + 1) * 2^32 + low when low is negative, else high * 2^32 + low.
  static double toFloat(lang::Int high, lang::Int low) noexcept {
    constexpr double kTwo32 = 4294967296.0;
    if (low < 0) return (static_cast<double>(high) + 1.0) * kTwo32 + static_cast<double>(low);
    return static_cast<double>(high) * kTwo32 + static_cast<double>(low);
  }
  static double toFloat(std::int64_t value) noexcept {
    const auto bits = static_cast<std::uint64_t>(value);
    return toFloat(static_cast<lang::Int>(static_cast<std::uint32_t>(bits >> 32)),
                   static_cast<lang::Int>(static_cast<std::uint32_t>(bits)));
  }
};

}  // namespace vavuzav::common::tools
