#pragma once
// Mixed-radix composition, the rule behind every packed id of the game
// (mana nodes, quests, stage nodes, odds): start from 0 and, for each part
// in order, multiply the running value by the radix before it (none before
// the first) and add the part. With radixes [1000, 1000] and parts
// (a, b, c) that is (a * 1000 + b) * 1000 + c. No part is range-checked.
//
// The value comes two ways, so that each caller keeps its own rule: the
// exact value (while every step stays within 64 bits) for callers that
// refuse an id beyond 32 bits, and the value modulo 2^32, which is what
// 32-bit arithmetic wrapping at every step gives, for callers that wrap.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::math {

struct MixedRadixValue {
  // None when a step leaves the 64-bit range.
  std::optional<std::int64_t> exact;
  lang::Int wrapped = 0;
};

// There is one part more than there are radixes; anything else raises
// lang::TextError with the caller's text.
inline MixedRadixValue composeMixedRadix(std::span<const lang::Int> radixes, std::span<const lang::Int> parts,
                                         std::string_view partCountError) {
  if (parts.size() != radixes.size() + 1) throw lang::TextError(std::string(partCountError));
  std::int64_t exact = 0;
  bool fits = true;
  lang::Int wrapped = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      fits = fits && !__builtin_mul_overflow(exact, static_cast<std::int64_t>(radixes[i - 1]), &exact);
      wrapped = lang::wrapMul(wrapped, radixes[i - 1]);
    }
    fits = fits && !__builtin_add_overflow(exact, static_cast<std::int64_t>(parts[i]), &exact);
    wrapped = lang::wrapAdd(wrapped, parts[i]);
  }
  MixedRadixValue value;
  if (fits) value.exact = exact;
  value.wrapped = wrapped;
  return value;
}

}  // namespace vavuzav::common::math
