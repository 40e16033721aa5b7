#pragma once
// Targets as master data names them, turned into the kinds the rules, the
// battle and the ability texts use; and the key effects on a target are
// grouped under.
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/AbilityTargetMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability {

struct AbilityTargetKindTools {
  // Leader, Second and Third become Member 0, 1, 2; UnisonParty without a
  // group list is ClientError 2039; group errors (2038) pass through.
  static AbilityTargetKind resolve(const AbilityTargetMasterValue& value,
                                   const master::runtime::ILogicAssetContainer& assets);
  // None for the targets that mean the whole party or no member in
  // particular (Party without groups, Member 0, the multiball and lowest-HP
  // targets); the target itself otherwise.
  static lang::Option<AbilityTargetKind> simplifyForGrouping(const lang::Option<AbilityTargetKind>& target);
};

}  // namespace vavuzav::common::data::ability
