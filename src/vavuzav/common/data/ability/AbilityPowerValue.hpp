#pragma once
// The power level at which a holder's rules are resolved: a number that
// scales with power runs linearly from its value at power 1 to its value at
// `firstMaxPower`, and on beyond both ends (power is not clamped).
#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilityPowerPair.hpp"

namespace vavuzav::common::data::ability {

class AbilityPowerValue {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.AbilityPowerValue";
  // The greatest skill level, the first max power of `fromSlv`.
  static constexpr lang::Int kMaxSkillLevel = 5;

  AbilityPowerValue(lang::Int power, lang::Int firstMaxPower) : power(power), firstMaxPower(firstMaxPower) {}
  static AbilityPowerValue fromSlv(lang::Int skillLevel) { return {skillLevel, kMaxSkillLevel}; }

  // The pair at this power. ClientError 14511 when firstMaxPower is below 1,
  // 14510 when it is 1 and the pair's ends differ; both only when asked.
  double resolve(const AbilityPowerPair& pair) const;
  // `resolve` rounded to the nearest integer, halves toward positive
  // infinity (2.5 gives 3, -2.5 gives -2).
  lang::Int resolveAsInt(const AbilityPowerPair& pair) const;

  bool operator==(const AbilityPowerValue&) const = default;
  auto tie() const { return std::tie(power, firstMaxPower); }

  lang::Int power;
  lang::Int firstMaxPower;
};

}  // namespace vavuzav::common::data::ability
