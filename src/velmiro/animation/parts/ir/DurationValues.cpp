/*
 * Checks a key's easing field and duration, then packs them with the kind into one integer.
 */
#include "velmiro/animation/parts/ir/DurationValues.hpp"

#include <cstdint>

#include "velmiro/animation/parts/ir/PackedValueLimit.hpp"

namespace velmiro::animation::parts::ir {

lang::Int DurationValues::_new(lang::Int duration, DurationKind kind, lang::Int easingValue) {
  // The offset lets a Tween hold small negative easings: -63 gives field 0, while -64 gives -1 and
  // is refused.
  const lang::Int field = kind == DurationKind::Tween ? lang::wrapAdd(easingValue, kTweenEasingOffset) : easingValue;
  if (field > kMostEasingField || field < 0) PackedValueLimit::raise("easingValue", field, kMostEasingField);
  if (duration > kMostDuration || duration < 0) PackedValueLimit::raise("duration", duration, kMostDuration);
  // Shifted unsigned because fields from 8192 up reach the sign bit.
  return static_cast<lang::Int>((static_cast<std::uint32_t>(field) << 18) |
                                ((static_cast<std::uint32_t>(kind.value) & 3u) << 16) |
                                static_cast<std::uint32_t>(duration));
}

}  // namespace velmiro::animation::parts::ir
