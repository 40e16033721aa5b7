#pragma once
// One instant (one-shot) rule resolved at a power value: its precondition,
// what it does and when it fires. Built from the master record it resolves
// the precondition first, then the content, then the trigger.
#include <string>

#include "lang/Int.hpp"

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/ability/AbilityPowerPair.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityMasterRecordFwd.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::common::data::ability::instant {

class InstantAbilitySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.instant.InstantAbilitySource";

  InstantAbilitySource(const InstantAbilityMasterRecord& record, const AbilityPowerValue& power,
                       const master::runtime::ILogicAssetContainer& assets);
  // A rule already in typed form.
  InstantAbilitySource(pre::AbilityPreconditionKind precondition, InstantAbilityContent content,
                       InstantAbilityTriggerKind trigger, AbilityPowerValue power);

  // Whether the rule's counting triggers count only real occurrences: true
  // exactly when the content is itself a count-up.
  bool shouldCountOnlyReal() const;
  // When a battle-start rule acts: 1 at the battle's first flip (timed
  // conditions and effects, heals, damages, barriers, count-ups, fever
  // points), 0 at once (lasting effects, coffin counts, HP, skill gauge,
  // condition extensions, combo).
  static lang::Int resolveInitialKind(const InstantAbilityContent& content);

  // A number at this power as the nearest whole number, halves upward (12.5
  // gives 13, -12.5 gives -12); as damage and cure the same whole number as
  // a real.
  lang::Int resolveDamageInt(const AbilityPowerPair& number) const;
  double resolveDamage(const AbilityPowerPair& number) const;
  double resolveCure(const AbilityPowerPair& number) const;

  // The effect animations the content needs before a battle: a barrier's
  // two layouts, or the ability-damage layouts of the enemy damages. The
  // owner and the battle's feature permits are received and not read.
  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder, character::BattleCharacterOwner owner,
                             const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits) const;

  bool operator==(const InstantAbilitySource& o) const {
    return precondition == o.precondition && content == o.content && trigger == o.trigger && power == o.power;
  }
  std::string toString() const;

  // The power comes first: every resolved number of the rule reads it.
  AbilityPowerValue power;
  pre::AbilityPreconditionKind precondition;
  InstantAbilityContent content;
  InstantAbilityTriggerKind trigger;

 private:
  InstantAbilityContent resolveInstantContent(const InstantAbilityMasterRecord& record,
                                              const master::runtime::ILogicAssetContainer& assets) const;
  // Reads the resolved content (only-real flag and initial kind), so it
  // runs last.
  InstantAbilityTriggerKind resolveInstantTrigger(const InstantAbilityMasterRecord& record,
                                                  const master::runtime::ILogicAssetContainer& assets) const;
};

}  // namespace vavuzav::common::data::ability::instant
