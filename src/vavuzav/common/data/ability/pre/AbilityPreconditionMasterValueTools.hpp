#pragma once
// A rule's precondition as master data names it (53 names), resolved at the
// rule's power: eleven names test the party's make-up (Initial), the other
// 42 the running battle (During). Master names carry no count or limit:
// condition tests count 1 with the limit Some(1), and the party counts of
// Member and the variety names are limited to 1 as well.
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::pre {

struct AbilityPreconditionMasterValueTools {
  // Errors of the power value (14510, 14511, only for names with a
  // threshold), of the group resolution (2038) and of the puller resolution
  // pass through.
  static AbilityPreconditionKind resolve(const AbilityPreconditionMasterValue& value, const AbilityPowerValue& power,
                                         const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability::pre
