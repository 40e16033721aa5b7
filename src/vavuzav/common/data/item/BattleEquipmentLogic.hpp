#pragma once
// An equipment at one level, as a battle takes it: its plus values are the
// status curve at the level and its current ability the ability at the
// level. ClientError 2284 when the level is above the maximum level.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/EquipmentForCharacter.hpp"
#include "vavuzav/common/data/item/BattleEquipmentPeek.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/common/data/party/BattleEquipmentData.hpp"

namespace vavuzav::common::data::item {

class BattleEquipmentLogic : public GeneralEquipmentLogic,
                             public virtual BattleEquipmentPeek,
                             public character::EquipmentForCharacter {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.BattleEquipmentLogic";

  BattleEquipmentLogic(const party::BattleEquipmentData& record,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int level() const override { return battleEquipment.level.value; }
  bool isMaxLevel() const override { return level() == maxLevel(); }
  lang::Int getPlusValue(character::EquipmentPlusValueKind kind) const override;
  std::shared_ptr<const ability::AbilitySoulAbilityLogic> getCurrentAbility() const override {
    return getAbility(level());
  }
  std::shared_ptr<const ability::AbilityPeek> getCurrentAbilityPeek() const override { return getAbility(level()); }
  const party::BattleEquipmentData& getBattleEquipment() const { return battleEquipment; }

  party::BattleEquipmentData battleEquipment;
};

}  // namespace vavuzav::common::data::item
