/*
 * Turns an HP ratio into a tagged integer key and back, refusing on the way back a key whose tag
 * is not HPLOW.
 */
#include "vavuzav/common/data/ability/instant/CharacterThresholdAbilityTriggerKindTools.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/common/math/Rounding.hpp"

namespace vavuzav::common::data::ability::instant {

namespace {
constexpr double kRatioScale = 100000;
}

CharacterThresholdAbilityTriggerKindTools::Key CharacterThresholdAbilityTriggerKindTools::HpLow(double ratio) {
  // The OR acts as an addition while the scaled ratio fits the low 24 bits, up to a ratio of about
  // 167.
  return Key{common::math::cutTowardZero(ratio * kRatioScale) | Key::HPLOW.value};
}

double CharacterThresholdAbilityTriggerKindTools::HpLowValue(Key key) {
  if (Kind(key) != Key::HPLOW.value) throw lang::TextError("INTERNAL ERROR @ e80b4db4-ba87-4c0f-91ca-f1a3ce1077ec");
  return static_cast<double>(Value(key)) / kRatioScale;
}

}  // namespace vavuzav::common::data::ability::instant
