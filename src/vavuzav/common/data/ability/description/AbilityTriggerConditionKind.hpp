#pragma once
// The grouping key of a group of rules: a one-shot or continuous rule's key,
// or an opening rule, which forms a group of its own and is never compared.
#include <array>
#include <memory>
#include <string_view>

#include "lang/Enum.hpp"
#include "vavuzav/common/data/ability/OpeningAbilityKind.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"
#include "vavuzav/common/data/ability/description/DuringAbilityTriggerCondition.hpp"
#include "vavuzav/common/data/ability/description/InstantAbilityTriggerCondition.hpp"

namespace vavuzav::common::data::ability::description {

namespace AbilityTriggerConditionKind_ {
struct Instant {
  InstantAbilityTriggerCondition condition;
};
struct During {
  DuringAbilityTriggerCondition condition;
};
struct Opening {
  bool unisonable = true;
  OpeningAbilityKind opening;
  std::shared_ptr<const AbilityTriggerDifference> difference;
};
}  // namespace AbilityTriggerConditionKind_

struct AbilityTriggerConditionKind
    : lang::Enum<AbilityTriggerConditionKind_::Instant, AbilityTriggerConditionKind_::During,
                 AbilityTriggerConditionKind_::Opening> {
  using Enum::Enum;
  using Instant = AbilityTriggerConditionKind_::Instant;
  using During = AbilityTriggerConditionKind_::During;
  using Opening = AbilityTriggerConditionKind_::Opening;
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.description.AbilityTriggerConditionKind";
  static constexpr std::array<std::string_view, 3> kConstructors{"Instant", "During", "Opening"};
};

}  // namespace vavuzav::common::data::ability::description
