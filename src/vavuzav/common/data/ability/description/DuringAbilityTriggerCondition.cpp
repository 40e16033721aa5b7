/*
 * Turns the runtime trigger of a continuous rule back into a master value and compares the
 * resulting keys. The constructor converts the trigger with convertMasterValue and reads its
 * puller separately with getPullerKind, because the converted records name a fixed owner. Member
 * conditions and party conditions have separate lookup functions, which choose a constructor by
 * condition kind and sign and return nothing when no name fits. Such triggers fall back to the
 * Fever value, which carries no numbers from them, so match can then tell two of them apart only
 * by flag, precondition and puller.
 */
#include "vavuzav/common/data/ability/description/DuringAbilityTriggerCondition.hpp"

#include <optional>
#include <utility>

#include "vavuzav/common/data/ability/AbilityPowerPair.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerMasterValue.hpp"
#include "vavuzav/common/data/ability/description/DeepEquality.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValue.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using character::condition::ConditionSign;
using character::condition::ConditionTargetKind;
using during::DuringAbilityTriggerMasterValue;
using during::DuringBattleAbilityTriggerKind;
using during::DuringCharacterAbilityTriggerKind;
using MV = DuringAbilityTriggerMasterValue;
using Limit = lang::Option<lang::Int>;

// A master number that stands for the runtime number at every power level.
AbilityPowerPair fixed(double n) { return AbilityPowerPair{n, n}; }
// The real puller is held apart in the key, so the record names the owner.
AbilityTriggerPullerMasterValue owner() { return AbilityTriggerPullerMasterValue::Myself{}; }

// A kind whose payload has no sign member reads as Good. The test is made at compile time for each
// payload type, so unsigned kinds need no case of their own.
ConditionSign signOf(const ConditionTargetKind& target) {
  return target.visit([](const auto& p) -> ConditionSign {
    if constexpr (requires { p.sign; }) return p.sign; else return ConditionSign::Good;
  });
}

// A count of a condition held by a member.
template <class C>
MV memberCount(lang::Int n, const Limit& limit) {
  // The outer braces build the constructor and the inner ones its record, in the order puller,
  // threshold, limit. A count of 3 becomes the pair 3.0 and 3.0. The limit is kept, so two rules
  // that differ only in their limit do not match.
  return C{{owner(), fixed(static_cast<double>(n)), limit}};
}
// The Up and Down names of a signed condition; none (the Fever value) for Both.
template <class Up, class Down>
std::optional<MV> memberUpDown(ConditionSign sign, lang::Int n, const Limit& limit) {
  if (sign == ConditionSign::Good) return memberCount<Up>(n, limit);
  if (sign == ConditionSign::Bad) return memberCount<Down>(n, limit);
  return std::nullopt;
}

// A kind that is listed but whose sign or element has no name ends in nullopt just like an
// unlisted kind; the caller treats both alike.
std::optional<MV> memberCondition(const ConditionTargetKind& target, lang::Int n, const Limit& limit) {
  using C = ConditionTargetKind;
  const ConditionSign sign = signOf(target);
  if (target.is<C::All>()) {
    // Both has a name of its own here, so it must be taken before memberUpDown, which has no
    // answer for that sign.
    if (sign == ConditionSign::Both) return memberCount<MV::ConditionCountAll>(n, limit);
    return memberUpDown<MV::ConditionCountBuff, MV::ConditionCountDebuff>(sign, n, limit);
  }
  if (target.is<C::AttackPoint>())
    return memberUpDown<MV::ConditionCountAttackPointUp, MV::ConditionCountAttackPointDown>(sign, n, limit);
  if (target.is<C::SkillDamage>())
    return memberUpDown<MV::ConditionCountSkillDamageUp, MV::ConditionCountSkillDamageDown>(sign, n, limit);
  // Only element value 0 has names here. A resistance with another element value, such as 2, fails
  // this test and reaches the nullopt at the end.
  if (const auto* r = target.getIf<C::ElementResistance>(); r != nullptr && r->element.value == 0)
    return memberUpDown<MV::ConditionCountResistanceUp, MV::ConditionCountResistanceDown>(sign, n, limit);
  // Named only for the sign Both; with Good or Bad the test fails and the kind stays unnamed.
  if (target.is<C::ElementDamageCut>() && sign == ConditionSign::Both)
    return memberCount<MV::ConditionCountDamageCut>(n, limit);
  if (target.is<C::CharacterSlayer>())
    return memberUpDown<MV::ConditionCountCharacterSlayerUp, MV::ConditionCountCharacterSlayerDown>(sign, n, limit);
  // This kind and the next four have one name each, so the sign computed above is not read for
  // them.
  if (target.is<C::Regeneration>()) return memberCount<MV::ConditionCountRegeneration>(n, limit);
  if (target.is<C::Poison>()) return memberCount<MV::ConditionCountPoison>(n, limit);
  if (target.is<C::Invincible>()) return memberCount<MV::ConditionCountInvincible>(n, limit);
  if (target.is<C::Paralysis>()) return memberCount<MV::ConditionCountParalysis>(n, limit);
  if (target.is<C::Frozen>()) return memberCount<MV::ConditionCountFrozen>(n, limit);
  if (target.is<C::FeverPoint>())
    return memberUpDown<MV::ConditionCountFeverPointUp, MV::ConditionCountFeverPointDown>(sign, n, limit);
  if (target.is<C::Stunify>())
    return memberUpDown<MV::ConditionCountStunifyUp, MV::ConditionCountStunifyDown>(sign, n, limit);
  if (target.is<C::PinchSlayer>())
    return memberUpDown<MV::ConditionCountStanWinceSlayerUp, MV::ConditionCountStanWinceSlayerDown>(sign, n, limit);
  if (target.is<C::DebuffResistance>()) return memberCount<MV::ConditionCountDebuffResistanceUp>(n, limit);
  return std::nullopt;
}

// A count of a condition on the whole party.
template <class C>
MV battleCount(lang::Int n, const Limit& limit) {
  // Party records have no puller field, so the threshold comes first and the limit second.
  return C{{fixed(static_cast<double>(n)), limit}};
}

std::optional<MV> battleCondition(const ConditionTargetKind& target, lang::Int n, const Limit& limit) {
  using C = ConditionTargetKind;
  if (target.is<C::Piercing>()) return battleCount<MV::ConditionCountPiercing>(n, limit);
  if (target.is<C::Flying>()) return battleCount<MV::ConditionCountFlying>(n, limit);
  if (target.is<C::PowerFlipDamage>()) {
    // With the sign Both neither test below holds, and control leaves the block for the final
    // nullopt.
    const ConditionSign sign = signOf(target);
    if (sign == ConditionSign::Good) return battleCount<MV::ConditionCountPowerFlipDamageUp>(n, limit);
    if (sign == ConditionSign::Bad) return battleCount<MV::ConditionCountPowerFlipDamageDown>(n, limit);
  }
  return std::nullopt;
}

template <class C>
MV threshold(double n) {
  // For records that hold a threshold and nothing else; callers widen integer counts to double
  // first.
  return C{{fixed(n)}};
}

}  // namespace

// The trigger is only read while the key is built and is not kept. triggerKind comes from
// make_shared and so is never null, which match relies on when it dereferences it without a test.
DuringAbilityTriggerCondition::DuringAbilityTriggerCondition(bool unisonable_,
                                                             pre::AbilityPreconditionKind precondition_,
                                                             const during::DuringAbilityTriggerKind& trigger)
    : unisonable(unisonable_),
      triggerKind(std::make_shared<const MV>(convertMasterValue(trigger))),
      pullerKind(getPullerKind(trigger)),
      precondition(std::move(precondition_)) {}

DuringAbilityTriggerMasterValue DuringAbilityTriggerCondition::convertMasterValue(
    const during::DuringAbilityTriggerKind& trigger) {
  // The trigger is either a member's or the party's: whatever is not Character is read as Battle
  // further down, so a third constructor would need a branch before that point.
  if (const auto* c = trigger.getIf<during::DuringAbilityTriggerKind::Character>()) {
    using K = DuringCharacterAbilityTriggerKind;
    // The flag picks the constructor and the ratio is copied unscaled: low with 0.5 gives HpLow
    // with 0.5 at both powers.
    if (const auto* hp = c->trigger.getIf<K::Hp>()) {
      if (hp->low) return MV::HpLow{{owner(), fixed(hp->ratio)}};
      return MV::HpHigh{{owner(), fixed(hp->ratio)}};
    }
    // The optional is a local that is about to end, so its value is moved out rather than copied.
    // When it is empty, control goes on to the Fever fallback.
    if (const auto* cd = c->trigger.getIf<K::Condition>())
      if (auto named = memberCondition(cd->condition, cd->count, cd->limit)) return std::move(*named);
    return MV::Fever{};  // a barrier, a parameter threshold, an unlisted condition
  }
  using K = DuringBattleAbilityTriggerKind;
  const auto& b = trigger.as<during::DuringAbilityTriggerKind::Battle>().trigger;
  if (const auto* cb = b.getIf<K::Combo>()) {
    if (cb->low) return threshold<MV::ComboLow>(static_cast<double>(cb->count));
    return threshold<MV::ComboHigh>(static_cast<double>(cb->count));
  }
  if (const auto* m = b.getIf<K::Multiball>()) return threshold<MV::Multiball>(static_cast<double>(m->count));
  if (const auto* cd = b.getIf<K::Condition>())
    if (auto named = battleCondition(cd->condition, cd->count, cd->limit)) return std::move(*named);
  return MV::Fever{};  // an enemy count, the fever state, a battle parameter threshold
}

lang::Option<AbilityTriggerPullerKind> DuringAbilityTriggerCondition::getPullerKind(
    const during::DuringAbilityTriggerKind& trigger) {
  // A member trigger gives its puller even when its master value fell back to Fever, so two such
  // triggers with different pullers still make different keys.
  if (const auto* c = trigger.getIf<during::DuringAbilityTriggerKind::Character>()) return lang::Some(c->puller);
  return lang::None;
}

bool DuringAbilityTriggerCondition::match(const DuringAbilityTriggerCondition& other) const {
  // Compares the pointed-to master values, not the pointers: keys built separately from equal
  // triggers hold different objects and must still match. The cheap flag test comes first and
  // stops the deeper walks when it fails.
  return unisonable == other.unisonable && DeepEquality::equals(*triggerKind, *other.triggerKind) &&
         DeepEquality::equals(precondition, other.precondition) && equalPullerKind(other.pullerKind);
}

bool DuringAbilityTriggerCondition::equalPullerKind(const lang::Option<AbilityTriggerPullerKind>& other) const {
  // Two party triggers, both None, are equal here; None against a puller is not.
  return DeepEquality::equals(pullerKind, other);
}

}  // namespace vavuzav::common::data::ability::description
