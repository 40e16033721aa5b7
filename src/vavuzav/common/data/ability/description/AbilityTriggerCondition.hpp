#pragma once
// The mark of a grouping key of the rules' occasions, which the continuous
// rules' key bears: no operations. A key is held and copied as itself, never
// through the mark, so the mark has no virtual destructor and adds nothing
// to a key's layout; it cannot be made or destroyed on its own.
#include <string_view>

namespace vavuzav::common::data::ability::description {

class AbilityTriggerCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.description.AbilityTriggerCondition";

 protected:
  AbilityTriggerCondition() = default;
  AbilityTriggerCondition(const AbilityTriggerCondition&) = default;
  AbilityTriggerCondition(AbilityTriggerCondition&&) = default;
  AbilityTriggerCondition& operator=(const AbilityTriggerCondition&) = default;
  AbilityTriggerCondition& operator=(AbilityTriggerCondition&&) = default;
  ~AbilityTriggerCondition() = default;
};

}  // namespace vavuzav::common::data::ability::description
