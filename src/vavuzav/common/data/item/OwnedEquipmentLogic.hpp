#pragma once
// An equipment the player owns, over the save record itself (not a copy):
// its level is taken when the object is made, so its level, plus values,
// power and current ability stay those of that moment, while the stack and
// the protection are read from the record at each use and writing the
// protection writes the record.
#include <memory>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/item/BattleEquipmentLogic.hpp"
#include "vavuzav/common/data/item/EquipmentSellableStatus.hpp"
#include "vavuzav/common/data/item/EquipmentUpgradableStatus.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentPeek.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::item {

namespace repository {
class OwnedItemRepository;
}

class OwnedEquipmentLogic : public BattleEquipmentLogic, public virtual OwnedEquipmentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.OwnedEquipmentLogic";

  OwnedEquipmentLogic(std::shared_ptr<save::EquipmentSaveData> record,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int stack() const override { return equipmentSaveData->stack.value; }
  bool hasStack() const override { return stack() > 0; }
  bool protection() const override { return equipmentSaveData->protection; }
  bool protection(bool value) const override { return equipmentSaveData->protection = value; }
  // Hit-point plus value x 0.2 + attack plus value, not floored.
  double power() const;

  // None while the equipment has a stack (no item is looked at); else the
  // held equipment crystal for its rarity when it is available at the time.
  lang::Option<OwnedItemLogic> getUseableAwakingCrystal(const repository::OwnedItemRepository& items,
                                                        time::AppTime now) const;
  EquipmentUpgradableStatus getUpgradableStatus(const player::PlayerLogic& player,
                                                const lang::Option<OwnedItemLogic>& crystal) const override;
  // Every test runs; the reasons in the order not sellable, protected,
  // equipped without stack, ability soul at its holding limit.
  EquipmentSellableStatus getSellableStatus(const player::PlayerLogic& player) const override;

  const std::shared_ptr<save::EquipmentSaveData> equipmentSaveData;
};

}  // namespace vavuzav::common::data::item
