/*
 * Finds the character target of an effect, by which rules are grouped in the text, and compares
 * two such keys. The instant lookup hands shared content on to the during lookup, so both kinds of
 * rule get their key from the same place.
 */
#include "vavuzav/common/data/ability/description/AbilityContentCondition.hpp"

#include "vavuzav/common/data/ability/description/DeepEquality.hpp"

namespace vavuzav::common::data::ability::description {

lang::Option<AbilityTargetKind> AbilityContentCondition::getInstantTargetKind(
    const instant::InstantAbilityContent& content) {
  using K = instant::InstantAbilityContent;
  if (const auto* c = content.getIf<K::ConditionCharacter>()) return lang::Some(c->target);
  // Common content wraps the content that during rules use, so its target is read by the same
  // function.
  if (const auto* m = content.getIf<K::Common>()) return getDuringTargetKind(m->content);
  if (const auto* d = content.getIf<K::DurationTimeCharacter>()) return lang::Some(d->target);
  if (const auto* i = content.getIf<K::InstantCharacter>()) return lang::Some(i->target);
  // The remaining contents have no character target to group by.
  return lang::None;
}

lang::Option<AbilityTargetKind> AbilityContentCondition::getDuringTargetKind(const during::CommonAbilityContent& content) {
  if (const auto* c = content.getIf<during::CommonAbilityContent::Character>()) return lang::Some(c->target);
  return lang::None;
}

bool AbilityContentCondition::match(const AbilityContentCondition& other) const {
  return DeepEquality::equals(targetKind, other.targetKind);
}

}  // namespace vavuzav::common::data::ability::description
