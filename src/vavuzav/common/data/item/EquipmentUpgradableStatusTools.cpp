/*
 * Decides whether an owned equipment can be awakened and turns a refusal into the player's text.
 * The codes getStatus puts into NotUpgradable are the ones getReasonMessage switches on, so the
 * two must change together.
 */
#include "vavuzav/common/data/item/EquipmentUpgradableStatusTools.hpp"

#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::item {

EquipmentUpgradableStatus EquipmentUpgradableStatusTools::getStatus(const player::PlayerLogic& player,
                                                                    const OwnedEquipmentLogic& equipment,
                                                                    const lang::Option<OwnedItemLogic>& crystal) {
  // Returning first also skips the cost lookup by rarity, which a finished equipment has no use
  // for.
  if (equipment.isMaxLevel()) return EquipmentUpgradableStatus::NotUpgradable{1};
  const bool material = equipment.hasStack() || crystal.isSome();
  const bool enough = player.get_craftPoint() >= equipment.getCraftPointForAwakening();
  // With 50 craft points, a cost of 80 and a stack at hand, enough is false and material true, so
  // the result is code 4. Points equal to the cost are enough.
  if (enough && material) return EquipmentUpgradableStatus::Upgradable{};
  if (enough) return EquipmentUpgradableStatus::NotUpgradable{2};
  if (material) return EquipmentUpgradableStatus::NotUpgradable{4};
  // Both conditions failed, and 6 is the sum of the two single codes, 2 and 4.
  return EquipmentUpgradableStatus::NotUpgradable{6};
}

std::string EquipmentUpgradableStatusTools::getReasonMessage(const master::runtime::ILogicAssetContainer& assets,
                                                            lang::Int code) {
  constexpr std::string_view kMaxLevel = "equipment_list_not_upgradable_reason_max_level";
  constexpr std::string_view kNoItems = "equipment_list_not_upgradable_reason_not_enough_awaking_items";
  constexpr std::string_view kNoPoints = "equipment_list_not_upgradable_reason_not_enough_craft_points";
  switch (code) {
    case 1: return assets.getUiString(kMaxLevel);
    case 2: return assets.getUiString(kNoItems);
    case 4: return assets.getUiString(kNoPoints);
    case 6: return assets.getUiString(kNoItems) + "\n" + assets.getUiString(kNoPoints);
    // Reached by codes getStatus does not produce, such as 0, 3 or 5.
    default: throw error::ClientError(2047, "无法获取不能觉醒的理由");
  }
}

}  // namespace vavuzav::common::data::item
