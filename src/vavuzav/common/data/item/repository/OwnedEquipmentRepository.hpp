#pragma once
// The player's equipment as a whole: the strongest owned equipment for a
// number of slots.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item::repository {

class OwnedEquipmentRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.repository.OwnedEquipmentRepository";
  using Owned = std::shared_ptr<OwnedEquipmentLogic>;

  OwnedEquipmentRepository(std::shared_ptr<const player::PlayerLogic> player,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // One entry per slot: the owned equipment by power, highest first, each
  // given once; null once they run out. Powers are compared exactly and
  // equal powers go by equipment id, so the order is a strict weak order
  // whatever the powers (the tolerant comparison below is not one).
  std::vector<Owned> getRecommendEquipments(std::size_t slotCount) const;
  // b's power minus a's, cut tolerantly toward zero: powers less than 1
  // apart compare equal. Not transitive; no sort takes it.
  static lang::Int equipmentCompareByPower(const OwnedEquipmentLogic& a, const OwnedEquipmentLogic& b);

  const std::shared_ptr<const player::PlayerLogic> player;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::item::repository
