#pragma once
// One instant (one-shot) rule resolved at a power value: its precondition,
// what it does and when it fires. Built from the master record it resolves
// the precondition first, then the content, then the trigger.
#include <string>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityMasterRecord.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::instant {

class InstantAbilitySource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.instant.InstantAbilitySource";

  InstantAbilitySource(const InstantAbilityMasterRecord& record, const AbilityPowerValue& power,
                       const master::runtime::ILogicAssetContainer& assets);
  // A rule already in typed form.
  InstantAbilitySource(pre::AbilityPreconditionKind precondition, InstantAbilityContent content,
                       InstantAbilityTriggerKind trigger, AbilityPowerValue power);

  // The effect animations the content needs before a battle: a barrier's
  // two layouts, or the ability-damage layouts of the enemy damages.
  void resolvePathCollection(asset::logic::IAssetPathCollectionBuilder& builder,
                             character::BattleCharacterOwner owner) const;

  bool operator==(const InstantAbilitySource& o) const {
    return precondition == o.precondition && content == o.content && trigger == o.trigger && power == o.power;
  }
  std::string toString() const;

  pre::AbilityPreconditionKind precondition;
  InstantAbilityContent content;
  InstantAbilityTriggerKind trigger;
  AbilityPowerValue power;

 private:
  static InstantAbilityContent resolveInstantContent(const InstantAbilityContentMasterValue& value,
                                                     const AbilityPowerValue& power,
                                                     const master::runtime::ILogicAssetContainer& assets);
  static InstantAbilityTriggerKind resolveInstantTrigger(const InstantAbilityTriggerMasterValue& value,
                                                         const AbilityPowerValue& power,
                                                         const master::runtime::ILogicAssetContainer& assets);
};

}  // namespace vavuzav::common::data::ability::instant
