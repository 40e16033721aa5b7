#pragma once
// An activity condition as master data names it (102 names), resolved at a
// rule's power. Each name has its own case
// (data/ability/during_trigger_names.txt). Errors of the puller's group
// resolution (2038) and of the power value (14510, 14511) pass through, the
// puller's first; the six names without a record cannot fail.
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::during {

struct DuringAbilityTriggerMasterValueTools {
  static DuringAbilityTriggerKind resolve(const DuringAbilityTriggerMasterValue& value, const AbilityPowerValue& power,
                                          const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability::during
