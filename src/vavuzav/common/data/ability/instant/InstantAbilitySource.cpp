#include "vavuzav/common/data/ability/instant/InstantAbilitySource.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionMasterValueTools.hpp"

namespace vavuzav::common::data::ability::instant {

InstantAbilitySource::InstantAbilitySource(const InstantAbilityMasterRecord& record, const AbilityPowerValue& power,
                                           const master::runtime::ILogicAssetContainer& assets)
    : precondition(pre::AbilityPreconditionMasterValueTools::resolve(record.precondition, power, assets)),
      content(resolveInstantContent(record.instant_content, power, assets)),
      trigger(resolveInstantTrigger(record.instant_trigger, power, assets)),
      power(power) {}

InstantAbilitySource::InstantAbilitySource(pre::AbilityPreconditionKind precondition, InstantAbilityContent content,
                                           InstantAbilityTriggerKind trigger, AbilityPowerValue power)
    : precondition(std::move(precondition)), content(std::move(content)), trigger(std::move(trigger)), power(power) {}

// The master vocabularies of instant contents and triggers are not described
// yet (their names are placeholders of the schema), so no master value can
// reach these: a table cell of them does not decode.
InstantAbilityContent InstantAbilitySource::resolveInstantContent(const InstantAbilityContentMasterValue&,
                                                                  const AbilityPowerValue&,
                                                                  const master::runtime::ILogicAssetContainer&) {
  throw lang::TextError(std::string(InstantAbilityContentMasterValue::kTypeName) + " is not yet described");
}
InstantAbilityTriggerKind InstantAbilitySource::resolveInstantTrigger(const InstantAbilityTriggerMasterValue&,
                                                                      const AbilityPowerValue&,
                                                                      const master::runtime::ILogicAssetContainer&) {
  throw lang::TextError(std::string(InstantAbilityTriggerMasterValue::kTypeName) + " is not yet described");
}

void InstantAbilitySource::resolvePathCollection(asset::logic::IAssetPathCollectionBuilder& builder,
                                                 character::BattleCharacterOwner) const {
  const auto* c = content.getIf<InstantAbilityContent::InstantCharacter>();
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

std::string InstantAbilitySource::toString() const {
  return "{ precondition : " + lang::show(precondition) + ", content : " + lang::show(content) +
         ", trigger : " + lang::show(trigger) + " }";
}

}  // namespace vavuzav::common::data::ability::instant
