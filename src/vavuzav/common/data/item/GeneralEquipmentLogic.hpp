#pragma once
// One equipment of the equipment table: its row, its status curve, its
// kind, its ability at any level (the ability soul's rules at the level of
// the maximum level, number 41, a new object at every call) and its craft
// points. The craft-point view and the elements (of the ability at level 1)
// are made on first use and kept. ClientError 8013 when the equipment
// table or the status table lacks the id.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/ability/ComparableAbilityHolder.hpp"
#include "vavuzav/common/data/character/EquipmentPlusValueKind.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/item/EquipmentCraftPointExchangeLogic.hpp"
#include "vavuzav/common/data/item/EquipmentKind.hpp"
#include "vavuzav/common/data/item/EquipmentStatusLogic.hpp"
#include "vavuzav/common/data/item/EquipmentValues.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentPeek.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/item/OrbDetailLogic.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item {

class GeneralEquipmentLogic : public virtual GeneralEquipmentPeek, public ability::ComparableAbilityHolder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.GeneralEquipmentLogic";

  GeneralEquipmentLogic(master::generated::EquipmentId id,
                        std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  virtual ~GeneralEquipmentLogic() = default;

  const std::string& stringId() const override { return values->string_id; }
  const std::string& name() const override { return values->name; }
  const std::string& description() const override { return values->description; }
  lang::Int rarity() const override { return values->rarity; }
  lang::Int maxLevel() const override { return values->max_level; }
  bool sellable() const override { return values->sellable; }
  lang::Int salePrice() const override { return values->sale_price; }
  const std::string& pixelArtPath() const override { return values->pixelart; }
  static constexpr lang::Int kInitialLevel = 1;
  lang::Int initialLevel() const override { return kInitialLevel; }
  bool awakenable() const override { return values->max_level != 1; }
  ability::AbilitySoulId abilitySoulId() const { return {values->ability_soul_id}; }
  const std::vector<lang::Option<general::ElementKind>>& elements() const;

  lang::Int getHp(lang::Int level) const override { return statusLogic.getHpAt(level); }
  lang::Int getAtk(lang::Int level) const override { return statusLogic.getAtkAt(level); }
  lang::Int getInitialLevelHp() const override { return getHp(kInitialLevel); }
  lang::Int getInitialLevelAtk() const override { return getAtk(kInitialLevel); }
  // The curve at the maximum level.
  lang::Int getMaxValue(character::EquipmentPlusValueKind kind) const override;

  std::shared_ptr<ability::AbilitySoulAbilityLogic> getAbility(lang::Int level) const;
  std::shared_ptr<const ability::AbilityPeek> getAbilityPeek(lang::Int level) const override { return getAbility(level); }
  std::shared_ptr<const ability::ComparableAbility> getComparableAbility(lang::Int level) const override {
    return getAbility(level);
  }
  // A new item of the ability soul the equipment carries.
  std::shared_ptr<const ItemPeek> getAbilitySoulPeek() const override;
  // ClientError 2281 for plain equipment.
  std::shared_ptr<const OrbDetailPeek> getOrbDetail() const override;

  lang::Int getCraftPointForAwakening() const { return equipmentCraftPointExchange().getCraftPointForAwakening(rarity()); }
  lang::Int getCraftPointByDissolving() const { return equipmentCraftPointExchange().getCraftPointByDissolving(rarity()); }
  const EquipmentCraftPointExchangeLogic& equipmentCraftPointExchange() const;

  master::generated::EquipmentId id;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::shared_ptr<const EquipmentValues> values;
  EquipmentStatusLogic statusLogic;
  EquipmentKind kind;

 private:
  mutable std::optional<EquipmentCraftPointExchangeLogic> craftPoints_;
  mutable std::optional<std::vector<lang::Option<general::ElementKind>>> elements_;
};

}  // namespace vavuzav::common::data::item
