#pragma once
// Keys of condition selectors: kind | element | sign. The kind is the
// selector's constructor index + 1 in the top byte; the element (only of
// ElementResistance) is 16 x (element target + 1), so all elements is 16,
// not 0; the sign is 1 Good, 2 Bad, 3 Both, 0 for kinds without one. Every
// selector has a key; no operation turns a key back into a selector.
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/instant/ConditionAbilityTargetKind.hpp"
#include "vavuzav/common/data/character/condition/ConditionSign.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"

namespace vavuzav::common::data::ability::instant {

struct ConditionAbilityTargetKindTools {
  using Key = ConditionAbilityTargetKind;
  static Key ConditionTargetKindToConditionAbilityTargetKind(const character::condition::ConditionTargetKind& target);
  // None 0, Good 1, Bad 2, Both 3.
  static lang::Int getAbilityTargetSign(lang::Option<character::condition::ConditionSign> sign);
  // None 0; element targets 0 to 6 give 16 to 112; any other number 0.
  static lang::Int getAbilityTargetElement(lang::Option<lang::Int> element);
  static Key _new(lang::Int n) { return Key{n}; }
};

}  // namespace vavuzav::common::data::ability::instant
