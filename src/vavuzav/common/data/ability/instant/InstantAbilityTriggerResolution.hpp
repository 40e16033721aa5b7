#pragma once
// When an instant rule fires, from its master name and record: the battle
// start (party make-up) names give Initial, every other name Battle with the
// record's trigger limit. One row of a recipe table per master name, in the
// declared order; the row's recipe picks the branch. Within a branch the
// puller or the groups are read before the threshold, so the first failure
// reported is the earliest field's; the errors are the services' own.
#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::instant {

struct InstantAbilityTriggerResolution {
  // `onlyReal` goes to every counting trigger but the one-of-enemy count;
  // `initialKind` to every battle-start trigger.
  static InstantAbilityTriggerKind resolve(const InstantAbilityTriggerMasterValue& value,
                                           const AbilityPowerValue& power,
                                           const master::runtime::ILogicAssetContainer& assets, bool onlyReal,
                                           lang::Int initialKind);
};

}  // namespace vavuzav::common::data::ability::instant
