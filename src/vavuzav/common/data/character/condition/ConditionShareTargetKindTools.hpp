#pragma once
// The buffs a condition-share effect can share.
#include "lang/Int.hpp"
#include "vavuzav/common/data/character/condition/ConditionShareTargetKind.hpp"
#include "vavuzav/common/data/character/condition/ElementTargetKind.hpp"

namespace vavuzav::common::data::character::condition {

struct ConditionShareTargetKindTools {
  // The share of a resistance up of the element target: 3 plus the target
  // (all elements 3, Red 4, ..., Black 9); a target near the largest
  // integer wraps, as the game's integers do.
  static ConditionShareTargetKind ofElementResistance(ElementTargetKind target) {
    return ConditionShareTargetKind{lang::wrapAdd(ConditionShareTargetKind::ElementResistanceAll.value, target.value)};
  }
};

}  // namespace vavuzav::common::data::character::condition
