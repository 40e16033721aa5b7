#pragma once
// Keys of the battle-wide threshold triggers: the kind (COMBO,
// COMBO_DISPLAY, ELAPSED_TIME) in the top byte, in place, the threshold or
// frame count in the low 24 bits. Values are not checked or masked: a value
// outside 0..16,777,215 changes the kind byte, and callers pass none.
#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/instant/ThresholdAbilityTriggerKind.hpp"

namespace vavuzav::common::data::ability::instant {

struct ThresholdAbilityTriggerKindTools {
  using Key = ThresholdAbilityTriggerKind;
  static Key Combo(lang::Int threshold, bool display) {
    return Key{threshold | (display ? Key::COMBO_DISPLAY : Key::COMBO).value};
  }
  static Key ElapsedTime(lang::Int frames) { return Key{frames | Key::ELAPSED_TIME.value}; }
  // The kind, still in place (it compares with the constants).
  static lang::Int getKind(Key key) { return key.value & Key::MASK.value; }
  static lang::Int getValue(Key key) { return key.value & ~Key::MASK.value; }
  static Key _new(lang::Int n) { return Key{n}; }
};

}  // namespace vavuzav::common::data::ability::instant
