#pragma once
// What an instant rule does, from its master name and record. One row of a
// recipe table per master name, in the declared order: the row names the
// content kind, the inner constructor and the name's fixed values (element,
// selector, counter or reference code), how the strength becomes a number
// and whom the content is for; the row's recipe picks the branch. The
// record's fields are read in the order target, character groups,
// strength, frame, maximum accumulation, so the first failure reported is
// the earliest field's; the errors are the services' own.
#include "vavuzav/common/data/ability/instant/InstantAbilityContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContentMasterValue.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::instant {

class InstantAbilitySource;

struct InstantAbilityContentResolution {
  // Numbers come from the source's power value and its whole-number reads
  // (resolveDamageInt, resolveDamage, resolveCure).
  static InstantAbilityContent resolve(const InstantAbilityContentMasterValue& value, const InstantAbilitySource& source,
                                       const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability::instant
