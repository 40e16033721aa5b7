#pragma once
// One continuous (lasting) rule resolved at a power value: its
// precondition, the condition under which it is active and its effect.
// Built from the master record it resolves them in that order, so the first
// failing part decides the error.
#include <string>

#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityMasterRecordFwd.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::during {

class DuringAbilitySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.during.DuringAbilitySource";

  DuringAbilitySource(const DuringAbilityMasterRecord& record, const AbilityPowerValue& power,
                      const master::runtime::ILogicAssetContainer& assets);
  // A rule already in typed form.
  DuringAbilitySource(pre::AbilityPreconditionKind precondition, DuringAbilityTriggerKind trigger,
                      CommonAbilityContent content);

  bool operator==(const DuringAbilitySource& o) const {
    return precondition == o.precondition && trigger == o.trigger && content == o.content;
  }
  std::string toString() const;

  pre::AbilityPreconditionKind precondition;
  DuringAbilityTriggerKind trigger;
  CommonAbilityContent content;

};

}  // namespace vavuzav::common::data::ability::during
