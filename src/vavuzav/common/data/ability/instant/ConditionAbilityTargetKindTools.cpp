/*
 * Builds one integer key from a condition selector by asking its payload which optional parts it
 * has: a sign and an element are read if present, turned into their own bits by two helpers and
 * joined to the kind.
 */
#include "vavuzav/common/data/ability/instant/ConditionAbilityTargetKindTools.hpp"

namespace vavuzav::common::data::ability::instant {

namespace {
// The kind unit: kinds sit in the top byte.
constexpr lang::Int kKindUnit = 1 << 24;
}  // namespace

ConditionAbilityTargetKindTools::Key ConditionAbilityTargetKindTools::ConditionTargetKindToConditionAbilityTargetKind(
    const character::condition::ConditionTargetKind& target) {
  const lang::Int kind = static_cast<lang::Int>(target.index() + 1) * kKindUnit;
  lang::Option<character::condition::ConditionSign> sign = lang::None;
  lang::Option<lang::Int> element = lang::None;
  // A payload without a sign or an element leaves that option at None, which the helpers turn into
  // no bits.
  target.visit([&](const auto& payload) {
    if constexpr (requires { payload.sign; }) sign = lang::Some(payload.sign);
    if constexpr (requires { payload.element; }) element = lang::Some(payload.element.value);
  });
  // ElementResistance with sign Bad and element 1 gives kind | 32 | 2. The parts cannot collide:
  // the element uses bits 4 to 6 and the sign bits 0 and 1.
  return Key{kind | getAbilityTargetElement(element) | getAbilityTargetSign(sign)};
}

lang::Int ConditionAbilityTargetKindTools::getAbilityTargetSign(lang::Option<character::condition::ConditionSign> sign) {
  if (sign.isNone()) return Key::SignNone.value;
  switch (sign.get()) {
    case character::condition::ConditionSign::Good: return Key::SignGood.value;
    case character::condition::ConditionSign::Bad: return Key::SignBad.value;
    case character::condition::ConditionSign::Both: return Key::SignBoth.value;
  }
  return Key::SignNone.value;
}

lang::Int ConditionAbilityTargetKindTools::getAbilityTargetElement(lang::Option<lang::Int> element) {
  if (element.isNone()) return Key::ElementNone.value;
  const lang::Int e = element.get();
  if (e < 0 || e > 6) return Key::ElementNone.value;
  return Key::ElementAll.value * (e + 1);
}

}  // namespace vavuzav::common::data::ability::instant
