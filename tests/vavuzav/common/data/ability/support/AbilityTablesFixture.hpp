#pragma once
// Ability, ability soul and leader ability tables whose rules are opening
// rules (the only master rules whose vocabulary is described throughout):
//   ability 100: ManaBoost (0.1, 0.3), unisonable, statue "fire";
//                AllyExpBoost (1, 1), not unisonable
//   ability 200: MyselfExpBoost (0.2, 0.2), not unisonable, statue "water"
//   soul 300:    ManaBoost (0.1, 0.5)
//   soul 301:    ManaBoost (0.2, 0.2)
//   leader 400:  AllyExpBoost (0.1, 0.2); leader 401: no rows
#include <string>

#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

namespace vztest {

namespace abt = vavuzav::common::data::ability;

inline abt::AbilityTriggerMasterValue opening(abt::OpeningAbilityMasterValue v) {
  return abt::AbilityTriggerMasterValue::Opening{abt::OpeningRuleMasterRecord{std::move(v)}};
}
inline abt::AbilityTriggerMasterValue manaBoost(double a, double b) {
  return opening(abt::OpeningAbilityMasterValue::ManaBoost{abt::OpeningAbilityMasterRecord{{a, b}}});
}
inline abt::AbilityTriggerMasterValue allyExpBoost(double a, double b) {
  return opening(abt::OpeningAbilityMasterValue::AllyExpBoost{abt::OpeningAbilityMasterRecord{{a, b}}});
}
inline abt::AbilityTriggerMasterValue myselfExpBoost(double a, double b) {
  return opening(abt::OpeningAbilityMasterValue::MyselfExpBoost{abt::OpeningAbilityMasterRecord{{a, b}}});
}

void putAbilityTables(AbilityAssets& assets);

}  // namespace vztest
