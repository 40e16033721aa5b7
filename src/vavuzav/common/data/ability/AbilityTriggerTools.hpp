#pragma once
// A master rule turned into a typed rule at a holder's power, the opening
// rules' strengths, and the asset paths one rule needs before a battle.
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerMasterValue.hpp"
#include "vavuzav/common/data/ability/OpeningAbilityMasterValue.hpp"
#include "vavuzav/common/data/character/BattleCharacterOwner.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::common::data::ability {

struct AbilityTriggerTools {
  static AbilityTrigger resolve(const AbilityTriggerMasterValue& value, const AbilityPowerValue& power,
                                const master::runtime::ILogicAssetContainer& assets);
  // Only instant rules add paths (those their content needs); the owner and
  // the battle's feature permits are handed on to them.
  static void resolvePathCollection(const AbilityTrigger& trigger, ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                    character::BattleCharacterOwner owner,
                                    const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits);
};

struct OpeningAbilityKindTools {
  // The constructor of the same name, its strength the power pair as a real.
  static OpeningAbilityKind resolve(const OpeningAbilityMasterValue& value, const AbilityPowerValue& power);
};

}  // namespace vavuzav::common::data::ability
