#pragma once
// The buffs a condition-share effect can share.
#include "vavuzav/common/data/character/condition/ConditionShareTargetKind.hpp"
#include "vavuzav/common/data/character/condition/ElementTargetKind.hpp"

namespace vavuzav::common::data::character::condition {

struct ConditionShareTargetKindTools {
  // The share of a resistance up of the element target: 3 plus the target
  // (all elements 3, Red 4, ..., Black 9).
  static ConditionShareTargetKind ofElementResistance(ElementTargetKind target) {
    return ConditionShareTargetKind{ConditionShareTargetKind::ElementResistanceAll.value + target.value};
  }
};

}  // namespace vavuzav::common::data::character::condition
