#pragma once
// The serialized form of a 64-bit integer: its signed upper and lower 32-bit
// halves, written as an object with the members `high` and `low`.
#include <cstdint>
#include <tuple>

#include "lang/Int.hpp"

namespace vavuzav::registry {

struct Int64Halves {
  lang::Int high = 0;
  lang::Int low = 0;
  auto tie() const { return std::tie(high, low); }

  static Int64Halves of(std::int64_t v) noexcept {
    const auto u = static_cast<std::uint64_t>(v);
    return {static_cast<lang::Int>(static_cast<std::uint32_t>(u >> 32)),
            static_cast<lang::Int>(static_cast<std::uint32_t>(u))};
  }
  std::int64_t value() const noexcept {
    const auto u = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) |
                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(low));
    return static_cast<std::int64_t>(u);
  }
};

}  // namespace vavuzav::registry
