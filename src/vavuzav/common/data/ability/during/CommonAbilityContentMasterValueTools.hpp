#pragma once
// A lasting effect as master data names it (152 names, shared by the
// one-shot rules), resolved at a rule's power. Each name has its own case
// (data/ability/common_content_names.txt); errors of target resolution
// (2039), of group resolution (2038) and of the power value (14510, 14511)
// pass through, and names that read no strength never touch the power.
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::during {

struct CommonAbilityContentMasterValueTools {
  static CommonAbilityContent resolve(const CommonAbilityContentMasterValue& value, const AbilityPowerValue& power,
                                      const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability::during
