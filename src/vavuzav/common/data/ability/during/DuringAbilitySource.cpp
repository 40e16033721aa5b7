#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"

namespace vavuzav::common::data::ability::during {

DuringAbilitySource::DuringAbilitySource(const DuringAbilityMasterRecord& record, const AbilityPowerValue& power,
                                         const master::runtime::ILogicAssetContainer& assets)
    : precondition(pre::AbilityPreconditionMasterValueTools::resolve(record.precondition, power, assets)),
      trigger(resolveDuringTrigger(record.during_trigger, power, assets)),
      content(resolveDuringContent(record.during_content, power, assets)) {}

DuringAbilitySource::DuringAbilitySource(pre::AbilityPreconditionKind precondition, DuringAbilityTriggerKind trigger,
                                         CommonAbilityContent content)
    : precondition(std::move(precondition)), trigger(std::move(trigger)), content(std::move(content)) {}

// The master vocabularies of lasting triggers and effects are not described
// yet (their names are placeholders of the schema), so no master value can
// reach these: a table cell of them does not decode.
DuringAbilityTriggerKind DuringAbilitySource::resolveDuringTrigger(const DuringAbilityTriggerMasterValue&,
                                                                   const AbilityPowerValue&,
                                                                   const master::runtime::ILogicAssetContainer&) {
  throw lang::TextError(std::string(DuringAbilityTriggerMasterValue::kTypeName) + " is not yet described");
}
CommonAbilityContent DuringAbilitySource::resolveDuringContent(const CommonAbilityContentMasterValue&,
                                                               const AbilityPowerValue&,
                                                               const master::runtime::ILogicAssetContainer&) {
  throw lang::TextError(std::string(CommonAbilityContentMasterValue::kTypeName) + " is not yet described");
}

std::string DuringAbilitySource::toString() const {
  return "{ precondition : " + lang::show(precondition) + ", trigger : " + lang::show(trigger) +
         ", content : " + lang::show(content) + " }";
}

}  // namespace vavuzav::common::data::ability::during
