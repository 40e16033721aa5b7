#pragma once
// The recipes by which the effect names resolve, one per family of names;
// the table of names says which recipe each name takes and with what. A
// recipe reads its record's fields in the order target, character groups,
// strength, so the earliest failing field is the one reported.
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityBattleContent.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityCharacterContent.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"
#include "vavuzav/common/data/ability/during/CommonContentStrengthMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/CommonContentTargetGroupsStrengthMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/CommonContentTargetMasterRecord.hpp"
#include "vavuzav/common/data/ability/during/CommonContentTargetStrengthMasterRecord.hpp"
#include "vavuzav/common/data/character/condition/ConditionShareTargetKind.hpp"
#include "vavuzav/common/data/character/condition/ConditionSlayerAttackKind.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"
#include "vavuzav/common/data/character/condition/ElementTargetKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::during {

struct CommonAbilityContentRecipes {
  using Assets = master::runtime::ILogicAssetContainer;
  using TargetStrength = CommonContentTargetStrengthMasterRecord;
  using Kind = character::condition::ConditionTargetKind;
  using Element = character::condition::ElementTargetKind;

  static AbilityTargetKind target(const AbilityTargetMasterValue& target, const Assets& assets);
  static CommonAbilityContent onCharacters(AbilityTargetKind target, CommonAbilityCharacterContent content);

  // Character(target, C(s)) for the contents whose one parameter is the
  // real strength.
  template <class C>
  static CommonAbilityContent character(const TargetStrength& r, const AbilityPowerValue& power, const Assets& assets) {
    auto t = target(r.target, assets);
    return onCharacters(std::move(t), C{power.resolve(r.strength)});
  }
  // Battle(C(s)): the battle contents read the strength only.
  template <class C>
  static CommonAbilityContent battle(const CommonContentStrengthMasterRecord& r, const AbilityPowerValue& power,
                                     const Assets&) {
    return CommonAbilityContent::Battle{C{power.resolve(r.strength)}};
  }
  static CommonAbilityContent resistance(const TargetStrength& r, const AbilityPowerValue& power, const Assets& assets,
                                         Element element);
  // The damage cut is an amount: the strength rounded, halves upward.
  static CommonAbilityContent damageCut(const TargetStrength& r, const AbilityPowerValue& power, const Assets& assets,
                                        Element element);
  static CommonAbilityContent characterSlayer(const CommonContentTargetGroupsStrengthMasterRecord& r,
                                              const AbilityPowerValue& power, const Assets& assets);
  static CommonAbilityContent scapegoat(const CommonContentTargetMasterRecord& r, const AbilityPowerValue& power,
                                        const Assets& assets);
  static CommonAbilityContent directAttack(const TargetStrength& r, const AbilityPowerValue& power,
                                           const Assets& assets, lang::Int times);
  static CommonAbilityContent prevent(const CommonContentTargetMasterRecord& r, const AbilityPowerValue& power,
                                      const Assets& assets, Kind kind);
  // Prevention aimed at the whole party without a group filter, whatever
  // the rule: the name carries no record.
  static CommonAbilityContent partyPrevent(const AbilityPowerValue& power, const Assets& assets, Kind kind);
  static CommonAbilityContent slayer(const TargetStrength& r, const AbilityPowerValue& power, const Assets& assets,
                                     Kind kind, character::condition::ConditionSlayerAttackKind attackKind);
  static CommonAbilityContent share(const TargetStrength& r, const AbilityPowerValue& power, const Assets& assets,
                                    character::condition::ConditionShareTargetKind share);
  static CommonAbilityContent resistanceToEnemy(const TargetStrength& r, const AbilityPowerValue& power,
                                                const Assets& assets, Kind kind);
};

}  // namespace vavuzav::common::data::ability::during
