#pragma once
// An exact 64-bit result held to the 32-bit range, for the answers where a
// wrapped value would carry the wrong sign (an order, a shortage, proceeds).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "lang/Int.hpp"

namespace lang {

constexpr Int saturate(std::int64_t v) noexcept {
  return static_cast<Int>(std::clamp<std::int64_t>(v, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

}  // namespace lang
