#pragma once
// The grouping key of a continuous rule (an AbilityTriggerCondition): its
// unisonable flag, its trigger converted back to a master value with every
// number fixed, the trigger's puller held apart, and its precondition
// unchanged. Two keys match when all four agree by deep equality
// (DeepEquality).
#include <memory>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerCondition.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValueFwd.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"

namespace vavuzav::common::data::ability::description {

class DuringAbilityTriggerCondition : public AbilityTriggerCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.ability.description.DuringAbilityTriggerCondition";

  DuringAbilityTriggerCondition(bool unisonable, pre::AbilityPreconditionKind precondition,
                                const during::DuringAbilityTriggerKind& trigger);

  static during::DuringAbilityTriggerMasterValue convertMasterValue(const during::DuringAbilityTriggerKind& trigger);
  static lang::Option<AbilityTriggerPullerKind> getPullerKind(const during::DuringAbilityTriggerKind& trigger);
  bool match(const DuringAbilityTriggerCondition& other) const;
  bool equalPullerKind(const lang::Option<AbilityTriggerPullerKind>& other) const;

  bool unisonable;
  // Shared between copies of the key; never null.
  std::shared_ptr<const during::DuringAbilityTriggerMasterValue> triggerKind;
  lang::Option<AbilityTriggerPullerKind> pullerKind;
  pre::AbilityPreconditionKind precondition;
};

}  // namespace vavuzav::common::data::ability::description
