#pragma once
// The content grouping key of a rule: the target of its effect, or none for
// an effect without a character target. Keys match by deep equality of the
// whole target (groups and member numbers included); no target is merged
// with another.
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContent.hpp"

namespace vavuzav::common::data::ability::description {

class AbilityContentCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.description.AbilityContentCondition";

  explicit AbilityContentCondition(lang::Option<AbilityTargetKind> targetKind) : targetKind(std::move(targetKind)) {}

  static lang::Option<AbilityTargetKind> getInstantTargetKind(const instant::InstantAbilityContent& content);
  static lang::Option<AbilityTargetKind> getDuringTargetKind(const during::CommonAbilityContent& content);
  bool match(const AbilityContentCondition& other) const;

  lang::Option<AbilityTargetKind> targetKind;
};

}  // namespace vavuzav::common::data::ability::description
