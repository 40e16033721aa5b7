/*
 * Ranks the player's owned equipment by exact power and fills a given number of slots from the
 * top. The ranking does not go through the tolerant pairwise comparison, which stands on its own.
 * No ranking is kept: each call reads the player's equipment again.
 */
#include "vavuzav/common/data/item/repository/OwnedEquipmentRepository.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::item::repository {

OwnedEquipmentRepository::OwnedEquipmentRepository(std::shared_ptr<const player::PlayerLogic> owner,
                                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : player(std::move(owner)), logicAssets(std::move(assets)) {}

lang::Int OwnedEquipmentRepository::equipmentCompareByPower(const OwnedEquipmentLogic& a,
                                                            const OwnedEquipmentLogic& b) {
  // Positive means b is stronger: powers 100 for a and 102.5 for b give 2.
  return math::tolerantTrunc(b.power() - a.power());
}

std::vector<OwnedEquipmentRepository::Owned> OwnedEquipmentRepository::getRecommendEquipments(
    std::size_t slotCount) const {
  struct Ranked {
    double power;
    Owned equipment;
  };
  std::vector<Ranked> ranked;
  // Braced values are evaluated left to right, so the power is read before e is moved from.
  for (auto& e : player->getOwnedEquipments()) ranked.push_back({e->power(), std::move(e)});
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.power != b.power) return a.power > b.power;
    return a.equipment->id.value < b.equipment->id.value;
  });
  std::vector<Owned> out;
  // With three slots and two owned, the third entry is null.
  for (std::size_t i = 0; i < slotCount; ++i) out.push_back(i < ranked.size() ? ranked[i].equipment : nullptr);
  return out;
}

}  // namespace vavuzav::common::data::item::repository
