#include "vavuzav/common/data/character/condition/ConditionTargetKindTools.hpp"

namespace vavuzav::common::data::character::condition {

bool ConditionTargetKindTools::equals(const ConditionTargetKind& a, const ConditionTargetKind& b) {
  // Every parameter is compared, so the generated equality is the rule.
  return a == b;
}

bool ConditionTargetKindTools::isPartyTarget(const ConditionTargetKind& kind) {
  using K = ConditionTargetKind;
  return kind.is<K::Piercing>() || kind.is<K::Flying>() || kind.is<K::PowerFlipDamage>() || kind.is<K::Speedup>();
}

}  // namespace vavuzav::common::data::character::condition
