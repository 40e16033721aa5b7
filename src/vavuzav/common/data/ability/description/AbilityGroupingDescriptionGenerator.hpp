#pragma once
// The text of one ability: its rules sorted into groups that share an
// occasion (the trigger grouping keys) and, within a group, into content
// groups that share a target; the occasion of a group is said once, then
// the effects of its rules. Groups follow their first rule's place in the
// input, content groups their first rule's place in the group, and rules
// keep input order. The difference text differs from the plain one only by
// each entry's difference, which every phrase of that entry highlights with.
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/description/AbilityContentCondition.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerConditionKind.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::description {

struct AbilityDescriptionEntry {
  AbilityTrigger trigger;
  bool unisonable = true;
  // None for the plain text; for the difference text, this rule against the
  // rule at the same position of the other ability.
  std::shared_ptr<const AbilityTriggerDifference> difference;
};

// The entries filed under one content key, in input order.
struct AbilityContentGroup {
  AbilityContentCondition key;
  std::vector<const AbilityDescriptionEntry*> entries;
};
// The content groups of one trigger key, in the order of their first rules.
struct AbilityTriggerGroup {
  AbilityTriggerConditionKind key;
  std::vector<AbilityContentGroup> contents;
};

class AbilityGroupingDescriptionGenerator {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.ability.description.AbilityGroupingDescriptionGenerator";

  explicit AbilityGroupingDescriptionGenerator(const master::runtime::ILogicAssetContainer& logicAssets)
      : logicAssets_(logicAssets) {}

  std::string stringfy(const std::vector<AbilityDescriptionEntry>& entries, bool newline) const;
  std::vector<std::string> stringfyWithoutJoin(const std::vector<AbilityDescriptionEntry>& entries) const;
  // The groups point into the entries, which must outlive them.
  std::vector<AbilityTriggerGroup> groupByTrigger(const std::vector<AbilityDescriptionEntry>& entries) const;
  std::vector<std::string> stringfyInstant(const std::vector<AbilityContentGroup>& contents) const;
  std::vector<std::string> stringfyDuring(const std::vector<AbilityContentGroup>& contents) const;
  std::vector<std::string> stringfyOpening(const AbilityTriggerConditionKind::Opening& opening) const;

 private:
  const master::runtime::ILogicAssetContainer& logicAssets_;
};

}  // namespace vavuzav::common::data::ability::description
