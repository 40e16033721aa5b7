/*
 * Turns one master record into a typed instant rule at a given power and answers questions about
 * the result. Construction is a chain: the power is copied first, the precondition is resolved,
 * the content is resolved with the half-built source itself as the reader of numbers, and the
 * trigger is resolved last from the finished content. The later methods only read these parts,
 * mostly by testing which constructor the content holds.
 */
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContentResolution.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityMasterRecord.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerResolution.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"

namespace vavuzav::common::data::ability::instant {

// Members are built in the order the class declares them, whatever the order of this list. Power
// must stay declared before content, and content before trigger; otherwise a resolver would read a
// member that does not exist yet.
InstantAbilitySource::InstantAbilitySource(const InstantAbilityMasterRecord& record, const AbilityPowerValue& power,
                                           const master::runtime::ILogicAssetContainer& assets)
    : power(power),
      precondition(pre::AbilityPreconditionMasterValueTools::resolve(record.precondition, power, assets)),
      content(resolveInstantContent(record, assets)),
      trigger(resolveInstantTrigger(record, assets)) {}

// Nothing is resolved or compared here, so the trigger passed in must already carry the only-real
// flag and initial kind that fit the content.
InstantAbilitySource::InstantAbilitySource(pre::AbilityPreconditionKind precondition, InstantAbilityContent content,
                                           InstantAbilityTriggerKind trigger, AbilityPowerValue power)
    : power(power), precondition(std::move(precondition)), content(std::move(content)), trigger(std::move(trigger)) {}

InstantAbilityContent InstantAbilitySource::resolveInstantContent(
    const InstantAbilityMasterRecord& record, const master::runtime::ILogicAssetContainer& assets) const {
  // The source handed over is still under construction: power and precondition are ready, content
  // and trigger are not, so the resolution may use only the number reads.
  return InstantAbilityContentResolution::resolve(record.instant_content, *this, assets);
}
InstantAbilityTriggerKind InstantAbilitySource::resolveInstantTrigger(
    const InstantAbilityMasterRecord& record, const master::runtime::ILogicAssetContainer& assets) const {
  return InstantAbilityTriggerResolution::resolve(record.instant_trigger, power, assets, shouldCountOnlyReal(),
                                                  resolveInitialKind(content));
}

bool InstantAbilitySource::shouldCountOnlyReal() const {
  if (const auto* c = content.getIf<InstantAbilityContent::InstantCharacter>())
    return c->content.is<InstantAbilityInstantCharacterContent::CountUp>();
  if (const auto* b = content.getIf<InstantAbilityContent::InstantBattle>())
    return b->content.is<InstantAbilityInstantBattleContent::CountUp>();
  return false;
}

lang::Int InstantAbilitySource::resolveInitialKind(const InstantAbilityContent& content) {
  using K = InstantAbilityInstantCharacterContent;
  if (content.is<InstantAbilityContent::Common>()) return 0;
  if (const auto* c = content.getIf<InstantAbilityContent::InstantCharacter>()) {
    const auto& e = c->content;
    // An Hp content gives 0 and a Barrier gives 1. A character content that is not listed here
    // falls to 1, so a new one that acts at once has to be added.
    const bool atOnce = e.is<K::CoffinBaseCountDown>() || e.is<K::CoffinBaseCountUp>() || e.is<K::Hp>() ||
                        e.is<K::SkillGauge>() || e.is<K::ConditionExtend>();
    return atOnce ? 0 : 1;
  }
  if (const auto* b = content.getIf<InstantAbilityContent::InstantBattle>())
    return b->content.is<InstantAbilityInstantBattleContent::AddCombo>() ? 0 : 1;
  return 1;  // the timed conditions and effects
}

lang::Int InstantAbilitySource::resolveDamageInt(const AbilityPowerPair& number) const { return power.resolveAsInt(number); }
double InstantAbilitySource::resolveDamage(const AbilityPowerPair& number) const {
  return static_cast<double>(resolveDamageInt(number));
}
double InstantAbilitySource::resolveCure(const AbilityPowerPair& number) const {
  return static_cast<double>(power.resolveAsInt(number));
}

void InstantAbilitySource::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                                 character::BattleCharacterOwner,
                                                 const ::vavuzav::scene::battle::battle::BattleFeaturePermitData&) const {
  const auto* c = content.getIf<InstantAbilityContent::InstantCharacter>();
  // Only character contents can need layouts; for the other kinds the builder is left untouched.
  if (c == nullptr) return;
  using K = InstantAbilityInstantCharacterContent;
  if (c->content.is<K::Barrier>()) {
    builder.addAnimationLayout("battle/effect/hit/condition/barrier/barrier_ball");
    builder.addAnimationLayout("battle/effect/hit/condition/barrier/breaking_barrier");
  } else if (c->content.is<K::EnemyDamage>() || c->content.is<K::TriggerEnemyDamage>()) {
    builder.addAnimationLayout("battle/common/layer1/total_ability_damage_effect");
    builder.addAnimationLayout("battle/effect/hit/ability_damage/ability_damage");
  }
}

// Power is left out of the text although equality compares it, so two unequal sources can show the
// same string.
std::string InstantAbilitySource::toString() const {
  return "{ precondition : " + lang::show(precondition) + ", content : " + lang::show(content) +
         ", trigger : " + lang::show(trigger) + " }";
}

}  // namespace vavuzav::common::data::ability::instant
