/*
 * Reads a banner's equipment entries for rarities 3, 4 and 5 at construction and serves them one
 * at a time. getEquipment finds the row by id and wraps it, with the total weight of that row's
 * rarity, in a new object that points back to this logic and computes its odds on request.
 */
#include "vavuzav/common/data/gacha/EquipmentGachaOddsLogic.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/gacha/GachaEntryOddsMath.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

EquipmentGachaOddsLogic::EquipmentGachaOddsLogic(
    std::shared_ptr<const GachaLogic> gacha, const GachaOddsEquipmentStringIdCollection& stringIds,
    GachaOddsGroupKind group, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets)
    : GachaRarityOddsLogic(std::move(gacha), group, assets),
      logicAssets(assets),
      entries(GachaEntryOdds<EquipmentGachaOddsValues>::read<EquipmentGachaOddsTable>(
          *assets, &GachaOddsTools::getEquipmentOddsPath, {stringIds.rarity3, stringIds.rarity4, stringIds.rarity5},
          [](const EquipmentGachaOddsValues& row) { return row.equipment_id; })) {}

std::shared_ptr<const GachaOddsEquipmentPeek> EquipmentGachaOddsLogic::getEquipment(lang::Int equipmentId) const {
  const auto it = entries.values.find(equipmentId);
  // An unknown id throws instead of giving a null pointer, so callers need no null test on the
  // result.
  if (it == entries.values.end()) throw error::ClientError(kNoEquipmentCode, "对象装备不存在。");
  // The logic must already be owned by a shared_ptr here, or shared_from_this fails.
  return std::make_shared<GachaOddsEquipmentLogic>(
      std::static_pointer_cast<const EquipmentGachaOddsLogic>(shared_from_this()), it->second,
      rarityTotalWeight(it->second.rarity));
}

double GachaOddsEquipmentLogic::get_odds() const {
  return entryOdds(*gachaOddsLogic, values.weight, values.rarity, equipmentTotalWeight);
}

}  // namespace vavuzav::common::data::gacha
