#pragma once
// The read view of an equipment at one level, as a battle takes it.
#include <memory>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/EquipmentPlusValueKind.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentPeek.hpp"

namespace vavuzav::common::data::item {

class BattleEquipmentPeek : public virtual GeneralEquipmentPeek {
 public:
  virtual lang::Int level() const = 0;
  virtual bool isMaxLevel() const = 0;
  virtual lang::Int getPlusValue(character::EquipmentPlusValueKind kind) const = 0;
  virtual std::shared_ptr<const ability::AbilityPeek> getCurrentAbilityPeek() const = 0;
};

}  // namespace vavuzav::common::data::item
