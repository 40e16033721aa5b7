#pragma once
// The read view of an equipment the player owns: its stack, its protection
// (which may be written) and whether it can be awakened or sold.
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/item/BattleEquipmentPeek.hpp"
#include "vavuzav/common/data/item/EquipmentSellableStatusFwd.hpp"
#include "vavuzav/common/data/item/EquipmentUpgradableStatusFwd.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::item {

class OwnedItemLogic;

class OwnedEquipmentPeek : public virtual BattleEquipmentPeek {
 public:
  virtual lang::Int stack() const = 0;
  virtual bool hasStack() const = 0;
  virtual bool protection() const = 0;
  // Writes the save record and answers the value written.
  virtual bool protection(bool value) const = 0;
  virtual EquipmentUpgradableStatus getUpgradableStatus(const player::PlayerLogic& player,
                                                        const lang::Option<OwnedItemLogic>& crystal) const = 0;
  virtual EquipmentSellableStatus getSellableStatus(const player::PlayerLogic& player) const = 0;
};

}  // namespace vavuzav::common::data::item
