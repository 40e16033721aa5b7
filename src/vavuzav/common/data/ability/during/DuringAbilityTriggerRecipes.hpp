#pragma once
// The recipes by which the activity-condition names resolve, one per family
// of names; the table of names says which recipe each name takes and with
// what. The puller is resolved before the threshold. Ratios (HP, raised
// parameters) keep the real threshold; counts (combo, enemies, balls, held
// conditions) round it, halves upward. The plain condition names count 1
// with the limit Some(1); the counted names take the record's limit as it
// stands.
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/during/BattleFloatParameterKind.hpp"
#include "vavuzav/common/data/ability/during/CharacterFloatParameterKind.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/during/DuringCountMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/DuringPullerCountMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/DuringPullerMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/DuringPullerThresholdMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/DuringThresholdMasterRecord.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::during {

struct DuringAbilityTriggerRecipes {
  using Assets = master::runtime::ILogicAssetContainer;
  using Kind = character::condition::ConditionTargetKind;
  using Result = DuringAbilityTriggerKind;

  static Result hp(const DuringPullerThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets& assets,
                   bool low);
  static Result combo(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets& assets,
                      bool low);
  static Result enemy(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets& assets,
                      bool low);
  static Result fever(const AbilityPowerValue& power, const Assets& assets);
  static Result multiball(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power, const Assets& assets);
  static Result condition(const DuringPullerMasterRecord& r, const AbilityPowerValue& power, const Assets& assets,
                          Kind kind);
  // A condition held by the party as a whole: no puller.
  static Result battleCondition(const AbilityPowerValue& power, const Assets& assets, Kind kind);
  static Result conditionCount(const DuringPullerCountMasterRecord& r, const AbilityPowerValue& power,
                               const Assets& assets, Kind kind);
  static Result battleConditionCount(const DuringCountMasterRecord& r, const AbilityPowerValue& power,
                                     const Assets& assets, Kind kind);
  static Result barrier(const DuringPullerMasterRecord& r, const AbilityPowerValue& power, const Assets& assets);
  static Result parameterUp(const DuringPullerThresholdMasterRecord& r, const AbilityPowerValue& power,
                            const Assets& assets, CharacterFloatParameterKind parameter);
  static Result battleParameterUp(const DuringThresholdMasterRecord& r, const AbilityPowerValue& power,
                                  const Assets& assets, BattleFloatParameterKind parameter);
};

}  // namespace vavuzav::common::data::ability::during
