#pragma once
// Questions about a selector of battle conditions.
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"

namespace vavuzav::common::data::character::condition {

struct ConditionTargetKindTools {
  // Structural equality: the same constructor with the same sign (Both
  // equals only Both) and, for ElementResistance, the same element target.
  static bool equals(const ConditionTargetKind& a, const ConditionTargetKind& b);
  // Whether conditions of the kind are held by the party as a whole:
  // piercing, flying, power flip damage of either sign and speed-up.
  static bool isPartyTarget(const ConditionTargetKind& kind);
};

}  // namespace vavuzav::common::data::character::condition
