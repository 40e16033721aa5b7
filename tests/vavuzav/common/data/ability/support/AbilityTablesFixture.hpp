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

inline void putAbilityTables(AbilityAssets& assets) {
  putGroupTables(assets);
  assets.put<abt::AbilityTable>(csvSource<abt::AbilityValues>(
      {"#id", "trigger", "unisonable", "statue_group_id"},
      {{{"100"}, {manaBoost(0.1, 0.3), true, {"fire"}}},
       {{"100"}, {allyExpBoost(1, 1), false, {"fire"}}},
       {{"200"}, {myselfExpBoost(0.2, 0.2), false, {"water"}}}}));
  assets.put<abt::AbilitySoulTable>(csvSource<abt::AbilitySoulValues>(
      {"#id", "trigger"}, {{{"300"}, {manaBoost(0.1, 0.5)}}, {{"301"}, {manaBoost(0.2, 0.2)}}}));
  // A key without rows is a keyed node over an empty leaf, which a CSV
  // source cannot say.
  auto leaders = vavuzav::asset::master::MasterNode::keyed();
  leaders.add("400", vavuzav::asset::master::MasterNode::leaf(
                         {vavuzav::master::runtime::writeRecordRow(abt::LeaderAbilityValues{allyExpBoost(0.1, 0.2)})}));
  leaders.add("401", vavuzav::asset::master::MasterNode::leaf({}));
  assets.putNode<abt::LeaderAbilityTable>(leaders);
}

}  // namespace vztest
