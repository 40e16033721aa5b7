#pragma once
// Trigger pullers as master data names them, turned into the kinds the
// rules read.
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability {

struct AbilityTriggerPullerKindTools {
  // Leader, Second and Third become Member 0, 1, 2; group errors pass
  // through.
  static AbilityTriggerPullerKind resolve(const AbilityTriggerPullerMasterValue& value,
                                          const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability
