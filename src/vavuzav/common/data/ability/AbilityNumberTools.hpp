#pragma once
// What an ability number says of its holder, and the origin of one rule:
// number x 1000 + the rule's index (leader rules 21000 + index).
#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilityNumber.hpp"
#include "vavuzav/common/data/ability/AbilityOrigin.hpp"
#include "vavuzav/common/data/ability/AbilityOriginKind.hpp"

namespace vavuzav::common::data::ability {

struct AbilityNumberTools {
  // The remainder by 1000: 21 leader ability, 31 ability soul, 41
  // equipment, anything else a character's own or lent skill.
  static AbilityOriginKind originKind(AbilityNumber number);
  // The integer quotient by 1000 is 1: a unison partner's skill.
  static bool isUnison(AbilityNumber number);
  static AbilityOrigin origin(AbilityNumber number, lang::Int ruleIndex);
  static AbilityOrigin leaderOrigin(lang::Int ruleIndex) { return origin(AbilityNumber::LeaderAbility, ruleIndex); }
};

}  // namespace vavuzav::common::data::ability
