#include "vavuzav/common/data/ability/description/DuringAbilityTriggerCondition.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/ability/description/DeepEquality.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValue.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using character::condition::ConditionSign;
using character::condition::ConditionTargetKind;
using during::DuringAbilityTriggerMasterValue;
using during::DuringBattleAbilityTriggerKind;
using during::DuringCharacterAbilityTriggerKind;

TriggerMasterKey key(std::string_view name) { return TriggerMasterKey::of<DuringAbilityTriggerMasterValue>(name); }

ConditionSign signOf(const ConditionTargetKind& target) {
  return target.visit([](const auto& p) -> ConditionSign {
    if constexpr (requires { p.sign; }) return p.sign; else return ConditionSign::Good;
  });
}

// "Up" and "Down" names of a signed condition; "" (the Fever value) for Both.
std::string upDown(std::string_view stem, ConditionSign sign) {
  if (sign == ConditionSign::Both) return "";
  return std::string(stem) + (sign == ConditionSign::Good ? "Up" : "Down");
}

// The condition-count name of a condition on a member; "" for the rest.
std::string memberConditionName(const ConditionTargetKind& target) {
  using C = ConditionTargetKind;
  const ConditionSign sign = signOf(target);
  if (target.is<C::All>())
    return sign == ConditionSign::Good ? "ConditionCountBuff"
                                       : sign == ConditionSign::Bad ? "ConditionCountDebuff" : "ConditionCountAll";
  if (target.is<C::AttackPoint>()) return upDown("ConditionCountAttackPoint", sign);
  if (target.is<C::SkillDamage>()) return upDown("ConditionCountSkillDamage", sign);
  if (const auto* r = target.getIf<C::ElementResistance>())
    return r->element.value == 0 ? upDown("ConditionCountResistance", sign) : "";
  if (target.is<C::ElementDamageCut>()) return sign == ConditionSign::Both ? "ConditionCountDamageCut" : "";
  if (target.is<C::CharacterSlayer>()) return upDown("ConditionCountCharacterSlayer", sign);
  if (target.is<C::Regeneration>()) return "ConditionCountRegeneration";
  if (target.is<C::Poison>()) return "ConditionCountPoison";
  if (target.is<C::Invincible>()) return "ConditionCountInvincible";
  if (target.is<C::Paralysis>()) return "ConditionCountParalysis";
  if (target.is<C::Frozen>()) return "ConditionCountFrozen";
  if (target.is<C::FeverPoint>()) return upDown("ConditionCountFeverPoint", sign);
  if (target.is<C::Stunify>()) return upDown("ConditionCountStunify", sign);
  if (target.is<C::PinchSlayer>()) return upDown("ConditionCountStanWinceSlayer", sign);
  if (target.is<C::DebuffResistance>()) return "ConditionCountDebuffResistanceUp";
  return "";
}

std::string battleConditionName(const ConditionTargetKind& target) {
  using C = ConditionTargetKind;
  if (target.is<C::Piercing>()) return "ConditionCountPiercing";
  if (target.is<C::Flying>()) return "ConditionCountFlying";
  if (target.is<C::PowerFlipDamage>()) return upDown("ConditionCountPowerFlipDamage", signOf(target));
  return "";
}

TriggerMasterKey threshold(std::string_view name, double n) {
  TriggerMasterKey k = key(name);
  k.threshold = lang::Some(n);
  return k;
}

TriggerMasterKey counted(const std::string& name, lang::Int n, const lang::Option<lang::Int>& limit) {
  if (name.empty()) return key("Fever");
  TriggerMasterKey k = threshold(name, static_cast<double>(n));
  k.triggerLimit = lang::Some(limit);
  return k;
}

}  // namespace

DuringAbilityTriggerCondition::DuringAbilityTriggerCondition(bool unisonable_,
                                                             pre::AbilityPreconditionKind precondition_,
                                                             const during::DuringAbilityTriggerKind& trigger)
    : unisonable(unisonable_),
      triggerKind(convertMasterValue(trigger)),
      pullerKind(getPullerKind(trigger)),
      precondition(std::move(precondition_)) {}

TriggerMasterKey DuringAbilityTriggerCondition::convertMasterValue(const during::DuringAbilityTriggerKind& trigger) {
  if (const auto* c = trigger.getIf<during::DuringAbilityTriggerKind::Character>()) {
    using K = DuringCharacterAbilityTriggerKind;
    if (const auto* hp = c->trigger.getIf<K::Hp>()) return threshold(hp->low ? "HpLow" : "HpHigh", hp->ratio);
    if (const auto* cd = c->trigger.getIf<K::Condition>())
      return counted(memberConditionName(cd->condition), cd->count, cd->limit);
    return key("Fever");  // a barrier or a parameter threshold of any kind
  }
  using K = DuringBattleAbilityTriggerKind;
  const auto& b = trigger.as<during::DuringAbilityTriggerKind::Battle>().trigger;
  if (const auto* cb = b.getIf<K::Combo>())
    return threshold(cb->low ? "ComboLow" : "ComboHigh", static_cast<double>(cb->count));
  if (const auto* m = b.getIf<K::Multiball>()) return threshold("Multiball", static_cast<double>(m->count));
  if (const auto* cd = b.getIf<K::Condition>()) return counted(battleConditionName(cd->condition), cd->count, cd->limit);
  return key("Fever");  // an enemy count, the fever state, a battle parameter threshold
}

lang::Option<AbilityTriggerPullerKind> DuringAbilityTriggerCondition::getPullerKind(
    const during::DuringAbilityTriggerKind& trigger) {
  if (const auto* c = trigger.getIf<during::DuringAbilityTriggerKind::Character>()) return lang::Some(c->puller);
  return lang::None;
}

bool DuringAbilityTriggerCondition::match(const DuringAbilityTriggerCondition& other) const {
  return unisonable == other.unisonable && DeepEquality::equals(triggerKind, other.triggerKind) &&
         DeepEquality::equals(precondition, other.precondition) && equalPullerKind(other.pullerKind);
}

bool DuringAbilityTriggerCondition::equalPullerKind(const lang::Option<AbilityTriggerPullerKind>& other) const {
  return DeepEquality::equals(pullerKind, other);
}

}  // namespace vavuzav::common::data::ability::description
