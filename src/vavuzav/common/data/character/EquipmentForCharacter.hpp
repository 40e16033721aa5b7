#pragma once
// What a party member reads of the equipment set beside it: its HP or
// attack bonus at its level, and its ability at its level (number 41).
// The battle equipment implements it.
#include <memory>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/character/EquipmentPlusValueKind.hpp"

namespace vavuzav::common::data::character {

class EquipmentForCharacter {
 public:
  virtual ~EquipmentForCharacter() = default;
  virtual lang::Int getPlusValue(EquipmentPlusValueKind kind) const = 0;
  virtual std::shared_ptr<const ability::AbilitySoulAbilityLogic> getCurrentAbility() const = 0;
};

}  // namespace vavuzav::common::data::character
