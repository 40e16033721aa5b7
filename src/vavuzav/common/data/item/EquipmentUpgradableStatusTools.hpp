#pragma once
// Whether an owned equipment can be awakened now, and the player's text of
// a reason code.
//   at the maximum level                        NotUpgradable(1), nothing else tested
//   material = a stack, or a crystal given (only its presence counts)
//   enough   = craft points >= the awakening cost of the equipment's rarity
//   enough and material: Upgradable; enough only: NotUpgradable(2);
//   material only: NotUpgradable(4); neither: NotUpgradable(6)
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/item/EquipmentUpgradableStatus.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::item {

class OwnedEquipmentLogic;

class EquipmentUpgradableStatusTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.EquipmentUpgradableStatusTools";

  static EquipmentUpgradableStatus getStatus(const player::PlayerLogic& player, const OwnedEquipmentLogic& equipment,
                                             const lang::Option<OwnedItemLogic>& crystal);
  // 1, 2 and 4 name their UI strings; 6 is the texts of 2 and 4 on two
  // lines. Any other code is ClientError 2047.
  static std::string getReasonMessage(const master::runtime::ILogicAssetContainer& logicAssets, lang::Int code);
};

}  // namespace vavuzav::common::data::item
