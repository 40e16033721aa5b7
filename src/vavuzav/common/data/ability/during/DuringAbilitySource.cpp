/*
 * Resolves a during-rule's master record into its three typed parts, or takes the parts ready
 * made, and prints them. Each part is delegated to its own resolver with the same power and
 * assets, and an error from one of them leaves no object behind.
 */
#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentMasterValueTools.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValueTools.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"

namespace vavuzav::common::data::ability::during {

// Members are initialised in the order the class declares them, whatever the order written here,
// so moving a field in the header would change which error is reported first.
DuringAbilitySource::DuringAbilitySource(const DuringAbilityMasterRecord& record, const AbilityPowerValue& power,
                                         const master::runtime::ILogicAssetContainer& assets)
    : precondition(pre::AbilityPreconditionMasterValueTools::resolve(record.precondition, power, assets)),
      trigger(DuringAbilityTriggerMasterValueTools::resolve(record.during_trigger, power, assets)),
      content(CommonAbilityContentMasterValueTools::resolve(record.during_content, power, assets)) {}

// Nothing is resolved here, so no power value or assets are needed.
DuringAbilitySource::DuringAbilitySource(pre::AbilityPreconditionKind precondition, DuringAbilityTriggerKind trigger,
                                         CommonAbilityContent content)
    : precondition(std::move(precondition)), trigger(std::move(trigger)), content(std::move(content)) {}

std::string DuringAbilitySource::toString() const {
  return "{ precondition : " + lang::show(precondition) + ", trigger : " + lang::show(trigger) +
         ", content : " + lang::show(content) + " }";
}

}  // namespace vavuzav::common::data::ability::during
