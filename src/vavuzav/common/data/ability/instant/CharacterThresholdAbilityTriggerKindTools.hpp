#pragma once
// Keys of the per-member threshold trigger (low HP): the kind HPLOW in the
// top byte, in place, the HP ratio x 100,000 cut toward zero in the low 24
// bits (0.29 gives 28,999: the product lies just below 29,000). The kind
// number is the one the battle-wide COMBO key uses, so a key's type is known
// only from the map it lives in.
#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/instant/CharacterThresholdAbilityTriggerKind.hpp"

namespace vavuzav::common::data::ability::instant {

struct CharacterThresholdAbilityTriggerKindTools {
  using Key = CharacterThresholdAbilityTriggerKind;
  static Key HpLow(double ratio);
  // The ratio of an HPLOW key; a key of another kind fails with a plain
  // TextError ("INTERNAL ERROR @ ...").
  static double HpLowValue(Key key);
  static lang::Int Kind(Key key) { return key.value & Key::MASK.value; }
  static lang::Int Value(Key key) { return key.value & ~Key::MASK.value; }
  static Key _new(lang::Int n) { return Key{n}; }
};

}  // namespace vavuzav::common::data::ability::instant
