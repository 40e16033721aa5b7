/*
 * Splits an ability number by thousands: 1002 leaves remainder 2, a character's skill, and
 * quotient 1, a unison partner's.
 */
#include "vavuzav/common/data/ability/AbilityNumberTools.hpp"

#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::data::ability {

AbilityOriginKind AbilityNumberTools::originKind(AbilityNumber number) {
  switch (number.value % 1000) {
    case 21:
      return AbilityOriginKind::LeaderAbility;
    case 31:
      return AbilityOriginKind::AbilitySoul;
    case 41:
      return AbilityOriginKind::Equipment;
    default:
      return AbilityOriginKind::Character;
  }
}

bool AbilityNumberTools::isUnison(AbilityNumber number) {
  return math::MathFixed::floor(static_cast<double>(number.value) / 1000) == 1;
}

// Number 1002 with rule index 3 gives 1002003. Origins stay distinct only while the index is below
// 1000; the arithmetic wraps on overflow.
AbilityOrigin AbilityNumberTools::origin(AbilityNumber number, lang::Int ruleIndex) {
  return AbilityOrigin{lang::wrapAdd(lang::wrapMul(number.value, 1000), ruleIndex)};
}

}  // namespace vavuzav::common::data::ability
