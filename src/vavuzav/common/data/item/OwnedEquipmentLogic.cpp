/*
 * Joins an equipment's save record with its battle values to answer its power, the crystal it can
 * use and whether it can be upgraded or sold. The sale test gathers its reasons from the record,
 * the item's row and the player.
 */
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"

#include <utility>
#include <vector>

#include "vavuzav/common/data/item/EquipmentUpgradableStatusTools.hpp"
#include "vavuzav/common/data/item/repository/OwnedItemRepository.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"

namespace vavuzav::common::data::item {

// The base is initialised first and reads the id and level from record; only then is record moved
// into the member.
OwnedEquipmentLogic::OwnedEquipmentLogic(std::shared_ptr<save::EquipmentSaveData> record,
                                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : BattleEquipmentLogic(party::BattleEquipmentData{record->equipmentId, record->level}, std::move(assets)),
      equipmentSaveData(std::move(record)) {}

// Plus values of 100 hit points and 50 attack give 100 * 0.2 + 50 * 1.0 = 70.
double OwnedEquipmentLogic::power() const {
  return getPlusValue(character::EquipmentPlusValueKind::Hp) * 0.2 +
         getPlusValue(character::EquipmentPlusValueKind::Attack) * 1.0;
}

lang::Option<OwnedItemLogic> OwnedEquipmentLogic::getUseableAwakingCrystal(
    const repository::OwnedItemRepository& items, time::AppTime now) const {
  if (hasStack()) return lang::None;
  auto crystal = items.getEquipmentAwakingCrystal(rarity());
  // isNone is tested first, so get is reached only with a crystal present.
  if (crystal.isNone() || !crystal.get().isAvailable(now)) return lang::None;
  return crystal;
}

EquipmentUpgradableStatus OwnedEquipmentLogic::getUpgradableStatus(const player::PlayerLogic& player,
                                                                   const lang::Option<OwnedItemLogic>& crystal) const {
  return EquipmentUpgradableStatusTools::getStatus(player, *this, crystal);
}

EquipmentSellableStatus OwnedEquipmentLogic::getSellableStatus(const player::PlayerLogic& player) const {
  using Reason = EquipmentNotSellableReason;
  std::vector<Reason> reasons;
  if (!sellable()) reasons.push_back(Reason::NotSellable);
  if (protection()) reasons.push_back(Reason::Protected);
  // With a stack of 0 an equipped item is refused; with a stack of 1 being equipped is no
  // obstacle.
  if (player.hasEquippingParty(id) && !hasStack()) reasons.push_back(Reason::EquippedAndNoStack);
  // The player must have room for one more of this equipment's ability soul.
  if (!player.canGetItem({values->ability_soul_id}, 1)) reasons.push_back(Reason::AbilitySoulMax);
  if (reasons.empty()) return EquipmentSellableStatus::Sellable{};
  return EquipmentSellableStatus::NotSellable{std::move(reasons)};
}

}  // namespace vavuzav::common::data::item
