#pragma once
// The grouping key of a one-shot rule, with the contract of the continuous
// rules' key (DuringAbilityTriggerCondition): unisonable flag, converted
// trigger, puller held apart, precondition. The conversion keeps the kind of
// event, its threshold, the only-real flag of counted events and the groups
// of party make-up triggers; it drops the trigger limit, the start kind and
// the puller. Some triggers have no master value (empty), which equals only
// another empty value.
#include <memory>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerMasterValueFwd.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"

namespace vavuzav::common::data::ability::description {

class InstantAbilityTriggerCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.ability.description.InstantAbilityTriggerCondition";

  InstantAbilityTriggerCondition(bool unisonable, pre::AbilityPreconditionKind precondition,
                                 const instant::InstantAbilityTriggerKind& trigger);

  // The master value, shared between copies of the key; None where the
  // trigger has none.
  using MasterKey = lang::Option<std::shared_ptr<const instant::InstantAbilityTriggerMasterValue>>;

  static MasterKey convertMasterValue(const instant::InstantAbilityTriggerKind& trigger);
  static lang::Option<AbilityTriggerPullerKind> getPullerKind(const instant::InstantAbilityTriggerKind& trigger);
  bool match(const InstantAbilityTriggerCondition& other) const;
  bool equalPullerKind(const lang::Option<AbilityTriggerPullerKind>& other) const;

  bool unisonable;
  MasterKey triggerKind;
  pre::AbilityPreconditionKind precondition;
  lang::Option<AbilityTriggerPullerKind> pullerKind;
};

}  // namespace vavuzav::common::data::ability::description
