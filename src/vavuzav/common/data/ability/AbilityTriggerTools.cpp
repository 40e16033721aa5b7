/*
 * Builds typed rules from master rules and lets a typed rule name the assets it needs. Instant and
 * continuous rules get a reader made from the master value, the holder's power and the assets,
 * while an opening rule is reduced to its kind and strength. Because the power goes in at this
 * point, a rule for another power has to be resolved again.
 */
#include "vavuzav/common/data/ability/AbilityTriggerTools.hpp"

#include <memory>

#include "vavuzav/common/data/ability/during/DuringAbilitySource.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

namespace vavuzav::common::data::ability {

AbilityTrigger AbilityTriggerTools::resolve(const AbilityTriggerMasterValue& value, const AbilityPowerValue& power,
                                            const master::runtime::ILogicAssetContainer& assets) {
  using M = AbilityTriggerMasterValue;
  if (const auto* i = value.getIf<M::Instant>()) {
    // The reader is held by a shared pointer to const, so copies of the trigger share one reader
    // and none can change it.
    return AbilityTrigger::Instant{std::make_shared<const instant::InstantAbilitySource>(i->value, power, assets)};
  }
  if (const auto* d = value.getIf<M::During>()) {
    return AbilityTrigger::During{std::make_shared<const during::DuringAbilitySource>(d->value, power, assets)};
  }
  // Opening is what remains after the two tests, so as() relies on the union having just these
  // three alternatives. Opening rules need no assets.
  return AbilityTrigger::Opening{OpeningAbilityKindTools::resolve(value.as<M::Opening>().value.opening, power)};
}

void AbilityTriggerTools::resolvePathCollection(const AbilityTrigger& trigger,
                                                ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                                character::BattleCharacterOwner owner,
                                                const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits) {
  if (const auto* i = trigger.getIf<AbilityTrigger::Instant>()) i->source->resolvePathCollection(builder, owner, permits);
}

OpeningAbilityKind OpeningAbilityKindTools::resolve(const OpeningAbilityMasterValue& value,
                                                    const AbilityPowerValue& power) {
  using M = OpeningAbilityMasterValue;
  using K = OpeningAbilityKind;
  if (const auto* m = value.getIf<M::MyselfExpBoost>()) return K::MyselfExpBoost{power.resolve(m->value.strength)};
  if (const auto* a = value.getIf<M::AllyExpBoost>()) return K::AllyExpBoost{power.resolve(a->value.strength)};
  // ManaBoost is the remaining case; its strength is later added to the party's mana rate.
  return K::ManaBoost{power.resolve(value.as<M::ManaBoost>().value.strength)};
}

}  // namespace vavuzav::common::data::ability
