/*
 * Passes a held condition's content on to the content rules; timing, stacking and origin play no
 * part, so a condition past its time limit gives the same answers as one still in force.
 */
#pragma once
// The questions of ConditionChangeContentTools asked of a held condition's
// content.
#include "vavuzav/common/data/character/condition/Condition.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContentTools.hpp"

namespace vavuzav::common::data::character::condition {

struct ConditionTools {
  static ConditionDirection getDirection(const Condition& condition) {
    return ConditionChangeContentTools::getDirection(condition.content);
  }
  static bool matchTarget(const Condition& condition, const ConditionTargetKind& target) {
    return ConditionChangeContentTools::matchTarget(condition.content, target);
  }
};

}  // namespace vavuzav::common::data::character::condition
