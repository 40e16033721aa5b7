#pragma once
// A key's packed duration (its `t`):
//   bits 0-15  the duration in frames, 0..65535
//   bits 16-17 the DurationKind
//   bits 18-31 the easing field: the easing value + 63 for Tween, the
//              easing value itself otherwise; read back as a signed 14-bit
//              number (fields 8192..16383 are the field - 16384)
#include "lang/Int.hpp"
#include "velmiro/animation/parts/ir/DurationKind.hpp"

namespace velmiro::animation::parts::ir {

class DurationValues {
 public:
  static constexpr lang::Int kMostDuration = 65535;
  static constexpr lang::Int kMostEasingField = 16383;
  // What a Tween key's field holds above its easing value.
  static constexpr lang::Int kTweenEasingOffset = 63;

  // Packs the three, refusing an easing field outside 0..16383 first, then
  // a duration outside 0..65535 (the texts of PackedValueLimit). The kind is
  // not checked; only its two low bits are kept.
  static lang::Int _new(lang::Int duration, DurationKind kind, lang::Int easingValue);

  static lang::Int get_duration(lang::Int packed) noexcept { return packed & 0xFFFF; }
  static DurationKind get_kind(lang::Int packed) noexcept { return DurationKind{(packed >> 16) & 3}; }
  static lang::Int get_easingValue(lang::Int packed) noexcept {
    const lang::Int field = packed >> 18;  // arithmetic: bits 18-31 read signed
    return get_kind(packed) == DurationKind::Tween ? field - kTweenEasingOffset : field;
  }
};

}  // namespace velmiro::animation::parts::ir
